/*
 * Folds cells into one result, or into one for each group. Values go in through Add, singly or as
 * a batch, and Finish gives the result and starts afresh. Averages and variances need only a
 * count, a sum and a sum of squares, while the others build their result in value_. Batches of
 * plain numbers take short cuts that must give what adding cell by cell would. A short cut that
 * does not apply returns false before it has changed anything, so the next can be tried.
 */
#include "functions/aggregate.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "cubestore/batch.h"
#include "os/check.h"

namespace tq {
namespace {

constexpr std::pair<std::string_view, Aggregation> kNames[] = {
    {"NO_AGGREGATION", Aggregation::None}, {"COUNT", Aggregation::Count},   {"SUM", Aggregation::Sum},
    {"PRODUCT", Aggregation::Product},     {"MIN", Aggregation::Min},       {"MAX", Aggregation::Max},
    {"AVERAGE", Aggregation::Average},     {"VAR", Aggregation::Var},       {"VARP", Aggregation::VarP},
    {"STDEV", Aggregation::StDev},         {"STDEVP", Aggregation::StDevP},
};

bool NeedsMoments(Aggregation aggregation) {
  // Relies on the enumeration keeping all kinds of average, variance and deviation together
  // between these two.
  return aggregation >= Aggregation::Average && aggregation <= Aggregation::StDevP;
}

// In the order of the cells, and wrapping as values do.
template <class Number>
Number SumOf(Number sum, std::span<const Number> cells) {
  // Whole numbers are added unsigned, where overflow is defined. For int32_t, 2147483647 plus 1
  // becomes 2147483648 and is cast back to -2147483648.
  std::conditional_t<std::is_integral_v<Number>, uint32_t, double> total = sum;
  for (const Number cell : cells) total += cell;
  return static_cast<Number>(total);
}

// Whether value_of(i) is below the bound for each i below the count.
template <class ValueOf>
bool AreAllBelow(size_t count, ValueOf value_of, size_t bound) {
  for (size_t i = 0; i < count; ++i) {
    if (value_of(i) >= bound) return false;
  }
  return true;
}

// Whether each of so many cells has a key, and each key a group.
template <class Key>
bool AreKeysOfGroups(size_t cell_count, std::span<const Key> keys, std::span<const uint32_t> groups_of_keys) {
  // The size is tested first, because taking the first cell_count keys requires that there are so
  // many.
  return keys.size() >= cell_count &&
         std::ranges::all_of(keys.first(cell_count), [&](Key key) { return key < groups_of_keys.size(); });
}

}  // namespace

std::optional<Aggregation> FindAggregation(std::string_view name) {
  for (const auto& [known, aggregation] : kNames) {
    // The match is exact, so a name in lower case is not found.
    if (known == name) return aggregation;
  }
  return std::nullopt;
}

void Aggregate::Add(const TQValue& value) {
  // Only a coded empty goes uncounted. The test below is a different one, and what it stops may
  // have been counted here.
  if (!value.IsCodedEmpty()) ++count_;
  // Stands before the test for empty values, so a sum takes those in too.
  if (aggregation_ == Aggregation::Sum) value_ += value;
  if (value.IsEmpty()) return;

  if (aggregation_ == Aggregation::Product) {
    value_ = value_.IsEmpty() ? value : value_ *= value;
  } else if (aggregation_ == Aggregation::Min) {
    if (value < value_) value_ = value;
  } else if (aggregation_ == Aggregation::Max) {
    // The first value is taken as it is, since there is nothing yet to compare it with.
    if (value_.IsEmpty() || value > value_) value_ = value;
  } else if (NeedsMoments(aggregation_) && value_.IsEmpty()) {
    // For these aggregations value_ stays empty unless a value could not be used. It then holds
    // the error, and later values are left out.
    AddToMoments(value);
  }
}

void Aggregate::AddToMoments(const TQValue& value) {
  double number = 0;
  if ((value.IsNumber() || value.IsString()) && value.GetDouble(number).IsSuccess()) {
    AddToMoments(number);
  } else {
    // An error is kept as it came, and anything else that gives no number becomes Invalid.
    value_ = value.IsError() ? value : ValueError::Invalid;
  }
}

void Aggregate::AddToMoments(double number) {
  sum_ += number;
  sum_of_squares_ += number * number;
}

void Aggregate::Add(const TQBatch& batch, size_t first, size_t count) {
  // Compares with what is left after first, because first + count could overflow.
  TQ_CHECK(first <= batch.GetSize() && count <= batch.GetSize() - first);
  if (count == 0) return;
  // Gives the result so far its type.
  Add(batch.GetValue(first++));
  --count;
  const bool added =
      !batch.HasMarks() && (AddNumbers<double>(batch, first, count) || AddNumbers<int32_t>(batch, first, count) ||
                            AddNumbers<uint32_t>(batch, first, count));
  // Reached with added false when the batch has marks or none of the number types had a short cut.
  for (size_t i = 0; !added && i < count; ++i) Add(batch.GetValue(first + i));
}

// False when it has no short cut, and has added nothing.
template <class Number>
bool Aggregate::AddNumbers(const TQBatch& batch, size_t first, size_t count) {
  if (!batch.Holds<Number>()) return false;
  const std::span<const Number> cells = batch.GetCells<Number>().subspan(first, count);
  if (NeedsMoments(aggregation_)) {
    // An error already in value_ is not looked at, since GetResult returns it whatever the sums
    // are.
    for (const Number cell : cells) AddToMoments(static_cast<double>(cell));
  } else if (aggregation_ != Aggregation::Count) {
    // The result so far must already have the type of the cells. A sum that has become a double,
    // say, cannot go on with int32_t cells here, and goes cell by cell.
    if (aggregation_ == Aggregation::Product || value_.GetType() != TQValue(Number()).GetType()) return false;
    auto so_far = static_cast<Number>(value_);
    if (aggregation_ == Aggregation::Sum) {
      so_far = SumOf(so_far, cells);
    } else if (aggregation_ == Aggregation::Min) {
      for (const Number cell : cells) so_far = std::min(so_far, cell);
    } else {
      for (const Number cell : cells) so_far = std::max(so_far, cell);
    }
    value_ = so_far;
  }
  count_ += static_cast<uint32_t>(count);
  return true;
}

// The old state is moved out and an empty one of the same aggregation put in its place, so the
// object can be used again.
TQValue Aggregate::Finish() { return std::exchange(*this, Aggregate(aggregation_)).GetResult(); }

TQValue Aggregate::GetResult() const {
  if (aggregation_ == Aggregation::Count) return count_;
  if (!NeedsMoments(aggregation_) || value_.IsError()) return value_;
  // Without any values this is 0 / 1, so the average is 0 and there is no division by zero.
  if (aggregation_ == Aggregation::Average) return sum_ / std::max(count_, 1U);
  const TQValue variance = GetVariance(aggregation_ == Aggregation::Var || aggregation_ == Aggregation::StDev);
  const bool wants_root = aggregation_ == Aggregation::StDev || aggregation_ == Aggregation::StDevP;
  return wants_root && !variance.IsError() ? std::sqrt(variance.AsDouble()) : variance;
}

TQValue Aggregate::GetVariance(bool of_sample) const {
  // A sample's variance divides by count - 1, which would be 0 for a single value.
  if (of_sample && count_ < 2) return ValueError::Invalid;
  // For 2, 4 and 6 the count is 3, the sum 12 and the sum of squares 56, which gives 3 * 56 - 144
  // = 24. A sample has 24 / (2 * 3) = 4, a whole population 24 / (3 * 3), about 2.67.
  const double count = std::max(count_, 1U);
  // Rounding can take the difference below 0 when the values are all alike.
  return std::max(count * sum_of_squares_ - sum_ * sum_, 0.0) / ((of_sample ? count - 1 : count) * count);
}

void GroupAggregates::Add(const TQBatch& batch, std::span<const uint32_t> groups) {
  // The lambdas here and below index raw pointers, so the sizes must be checked beforehand.
  TQ_CHECK(groups.size() >= batch.GetSize(), "a group for each cell");
  AddEach(batch, [groups = groups.data()](size_t i) { return groups[i]; });
}

void GroupAggregates::Add(const TQBatch& batch, std::span<const uint8_t> keys,
                          std::span<const uint32_t> groups_of_keys) {
  TQ_CHECK(AreKeysOfGroups(batch.GetSize(), keys, groups_of_keys));
  // Goes from cell to key to group. With keys 2, 0 and groups_of_keys 5, 1, 7 the first cell goes
  // to group 7 and the second to group 5.
  AddEach(batch, [keys = keys.data(), groups = groups_of_keys.data()](size_t i) { return groups[keys[i]]; });
}

void GroupAggregates::Add(const TQBatch& batch, std::span<const uint16_t> keys,
                          std::span<const uint32_t> groups_of_keys) {
  TQ_CHECK(AreKeysOfGroups(batch.GetSize(), keys, groups_of_keys));
  AddEach(batch, [keys = keys.data(), groups = groups_of_keys.data()](size_t i) { return groups[keys[i]]; });
}

template <class GroupOf>
void GroupAggregates::AddEach(const TQBatch& batch, GroupOf group_of) {
  // All groups are checked before the first cell is added, so the loops below can index without a
  // test and a bad group leaves nothing half done.
  TQ_CHECK(AreAllBelow(batch.GetSize(), group_of, aggregates_.size()), "each cell's group is one of these");
  if (AddNumbers<double>(batch, group_of) || AddNumbers<int32_t>(batch, group_of) ||
      AddNumbers<uint32_t>(batch, group_of)) {
    return;
  }
  for (size_t i = 0; i < batch.GetSize(); ++i) aggregates_[group_of(i)].Add(batch.GetValue(i));
}

// False when it has no short cut, and has added nothing. A group's sum is kept apart while the cells are added, once
// its first cell has given it its type, and each later cell is added to it as SumOf does. Its count is not kept, since
// a sum is all that the aggregates of these groups give.
template <class Number, class GroupOf>
bool GroupAggregates::AddNumbers(const TQBatch& batch, GroupOf group_of) {
  if (!IsFast(aggregation_) || batch.HasMarks() || !batch.Holds<Number>()) return false;
  using Total = std::conditional_t<std::is_integral_v<Number>, uint32_t, double>;
  const ValueType type = TQValue(Number()).GetType();
  const size_t group_count = aggregates_.size();
  std::vector<Total> totals(group_count);
  // Bytes and not bool, since a vector of bool has no plain array to point to.
  std::vector<uint8_t> are_apart(group_count);
  const auto set_apart = [&](size_t group) {
    // A group is kept apart only if its sum already has the type of the cells. A fresh one usually
    // has to wait for its first cell.
    are_apart[group] = aggregates_[group].value_.GetType() == type;
    if (are_apart[group]) totals[group] = static_cast<Number>(aggregates_[group].value_);
    return are_apart[group];
  };
  bool all_are_apart = true;
  // The &= does not cut the evaluation short, so set_apart runs for every group even after one has
  // answered no.
  for (size_t group = 0; group < group_count; ++group) all_are_apart &= set_apart(group);

  const std::span<const Number> cells = batch.GetCells<Number>();
  // The loops take copies, since what they write might be taken for what they refer to.
  const auto add = [cells = cells.data(), group_of, totals = totals.data()](size_t i) {
    totals[group_of(i)] += cells[i];
  };
  if (all_are_apart) {
    for (size_t i = 0; i < cells.size(); ++i) add(i);
  } else {
    // Nothing but the first cell of a group leaves the inner loop.
    const auto add_from = [add, group_of, are_apart = are_apart.data(), size = cells.size()](size_t i) {
      // Stops at the first cell whose group is not kept apart, and returns the size when there is
      // none.
      for (; i < size && are_apart[group_of(i)]; ++i) add(i);
      return i;
    };
    for (size_t i = add_from(0); i < cells.size(); i = add_from(i + 1)) {
      // This cell goes in the slow way, and set_apart then picks up the sum that includes it, so
      // the loop goes on at i + 1. If the sum still has another type, the group's later cells come
      // through here too.
      aggregates_[group_of(i)].Add(batch.GetValue(i));
      set_apart(group_of(i));
    }
  }
  for (size_t group = 0; group < group_count; ++group) {
    // The other groups have their sums in value_ already, and their totals were never filled.
    if (are_apart[group]) aggregates_[group].value_ = static_cast<Number>(totals[group]);
  }
  return true;
}

std::vector<TQValue> GroupAggregates::Finish() {
  std::vector<TQValue> results;
  results.reserve(aggregates_.size());
  // Results come in the order of the groups, and each aggregate is ready for new values
  // afterwards.
  for (Aggregate& aggregate : aggregates_) results.push_back(aggregate.Finish());
  return results;
}

}  // namespace tq
