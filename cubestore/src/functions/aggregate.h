#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace tq
