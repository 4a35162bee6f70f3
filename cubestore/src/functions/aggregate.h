#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cubestore/column_spec.h"
#include "tqldb/value.h"

class TQBatch;

namespace tq {

// The column in which a PROJECTION counts its rows that are not all empty.
inline constexpr char kProjectionCountName[] = "__ProjectionCount";

// "SUM" and its like, in capitals; "NO_AGGREGATION" is Aggregation::None. Nothing for any other text.
std::optional<Aggregation> FindAggregation(std::string_view name);

// Sums up one group of values after another, for PROJECTION and RUNNING.
//
// A plain empty value counts as a member of its group, with no weight in any sum; a coded empty one does not count.
class TQ_EXPORT Aggregate {
  friend class GroupAggregates;

 public:
  explicit Aggregate(Aggregation aggregation) : aggregation_(aggregation) {}

  void Add(const TQValue& value);
  // The same for `count` cells from a position on, but faster.
  void Add(const TQBatch& batch, size_t first, size_t count);

  uint32_t GetCount() const { return count_; }

  // Gives the group's result, and starts the next group.
  //
  //   Count                     an unsigned long
  //   Sum, Product, Min, Max    as values add, multiply and compare; empty when all of them are
  //   Average, VarP, StDevP     a double, which is 0 for no values
  //   Var, StDev                a double, or the error Invalid for fewer than two values
  //   None, or any other code   empty
  //
  // An error among the values becomes the result, except of Count and Min. So does Invalid where a double is due and a
  // value is no number.
  TQValue Finish();

 private:
  void AddToMoments(const TQValue& value);
  void AddToMoments(double number);
  template <class Number>
  bool AddNumbers(const TQBatch& batch, size_t first, size_t count);
  TQValue GetResult() const;
  TQValue GetVariance(bool of_sample) const;

  Aggregation aggregation_;
  uint32_t count_ = 0;
  TQValue value_;  // the result so far; with the two sums below, the first error
  double sum_ = 0;
  double sum_of_squares_ = 0;
};

// The aggregates of many groups at once, for cells that come in any order of the groups.
class TQ_EXPORT GroupAggregates {
 public:
  GroupAggregates(Aggregation aggregation, size_t group_count)
      : aggregation_(aggregation), aggregates_(group_count, Aggregate(aggregation)) {}

  // Whether Add takes a short cut for batches of numbers without empty cells or errors. It keeps sums apart, and
  // nothing else.
  static bool IsFast(Aggregation aggregation) { return aggregation == Aggregation::Sum; }

  // Adds each cell to the aggregate of the group that is listed for it, as Aggregate::Add does, so that the result is
  // the same as if the cells of each group came alone, in the order in which they come here.
  void Add(const TQBatch& batch, std::span<const uint32_t> groups);
  // The same, where each cell has a key, and the group of each key is listed.
  void Add(const TQBatch& batch, std::span<const uint8_t> keys, std::span<const uint32_t> groups_of_keys);
  void Add(const TQBatch& batch, std::span<const uint16_t> keys, std::span<const uint32_t> groups_of_keys);
  // As Aggregate::Finish does, for each group in turn.
  std::vector<TQValue> Finish();

 private:
  // group_of(i) answers the group of the cell at i.
  template <class GroupOf>
  void AddEach(const TQBatch& batch, GroupOf group_of);
  template <class Number, class GroupOf>
  bool AddNumbers(const TQBatch& batch, GroupOf group_of);

  Aggregation aggregation_;
  std::vector<Aggregate> aggregates_;
};

}  // namespace tq
