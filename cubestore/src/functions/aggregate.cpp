#include "functions/aggregate.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "cubestore/batch.h"

namespace tq {
namespace {

constexpr std::pair<std::string_view, Aggregation> kNames[] = {
    {"NO_AGGREGATION", Aggregation::None}, {"COUNT", Aggregation::Count},   {"SUM", Aggregation::Sum},
    {"PRODUCT", Aggregation::Product},     {"MIN", Aggregation::Min},       {"MAX", Aggregation::Max},
    {"AVERAGE", Aggregation::Average},     {"VAR", Aggregation::Var},       {"VARP", Aggregation::VarP},
    {"STDEV", Aggregation::StDev},         {"STDEVP", Aggregation::StDevP},
};

bool NeedsMoments(Aggregation aggregation) {
  return aggregation >= Aggregation::Average && aggregation <= Aggregation::StDevP;
}

// In the order of the cells, and wrapping as values do.
template <class Number>
Number SumOf(Number sum, std::span<const Number> cells) {
  std::conditional_t<std::is_integral_v<Number>, uint32_t, double> total = sum;
  for (const Number cell : cells) total += cell;
  return static_cast<Number>(total);
}

}  // namespace

std::optional<Aggregation> FindAggregation(std::string_view name) {
  for (const auto& [known, aggregation] : kNames) {
    if (known == name) return aggregation;
  }
  return std::nullopt;
}

void Aggregate::Add(const TQValue& value) {
  if (!value.IsCodedEmpty()) ++count_;
  if (aggregation_ == Aggregation::Sum) value_ += value;
  if (value.IsEmpty()) return;

  if (aggregation_ == Aggregation::Product) {
    value_ = value_.IsEmpty() ? value : value_ *= value;
  } else if (aggregation_ == Aggregation::Min) {
    if (value < value_) value_ = value;
  } else if (aggregation_ == Aggregation::Max) {
    if (value_.IsEmpty() || value > value_) value_ = value;
  } else if (NeedsMoments(aggregation_) && value_.IsEmpty()) {
    AddToMoments(value);
  }
}

void Aggregate::AddToMoments(const TQValue& value) {
  double number = 0;
  if ((value.IsNumber() || value.IsString()) && value.GetDouble(number).IsSuccess()) {
    AddToMoments(number);
  } else {
    value_ = value.IsError() ? value : ValueError::Invalid;
  }
}

void Aggregate::AddToMoments(double number) {
  sum_ += number;
  sum_of_squares_ += number * number;
}

void Aggregate::Add(const TQBatch& batch, size_t first, size_t count) {
  if (count == 0) return;
  // Gives the result so far its type.
  Add(batch.GetValue(first++));
  --count;
  const bool added =
      !batch.HasMarks() && (AddNumbers<double>(batch, first, count) || AddNumbers<int32_t>(batch, first, count) ||
                            AddNumbers<uint32_t>(batch, first, count));
  for (size_t i = 0; !added && i < count; ++i) Add(batch.GetValue(first + i));
}

// False when it has no short cut, and has added nothing.
template <class Number>
bool Aggregate::AddNumbers(const TQBatch& batch, size_t first, size_t count) {
  if (!batch.Holds<Number>()) return false;
  const std::span<const Number> cells = batch.GetCells<Number>().subspan(first, count);
  if (NeedsMoments(aggregation_)) {
    for (const Number cell : cells) AddToMoments(static_cast<double>(cell));
  } else if (aggregation_ != Aggregation::Count) {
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

TQValue Aggregate::Finish() { return std::exchange(*this, Aggregate(aggregation_)).GetResult(); }

TQValue Aggregate::GetResult() const {
  if (aggregation_ == Aggregation::Count) return count_;
  if (!NeedsMoments(aggregation_) || value_.IsError()) return value_;
  if (aggregation_ == Aggregation::Average) return sum_ / std::max(count_, 1U);
  const TQValue variance = GetVariance(aggregation_ == Aggregation::Var || aggregation_ == Aggregation::StDev);
  const bool wants_root = aggregation_ == Aggregation::StDev || aggregation_ == Aggregation::StDevP;
  return wants_root && !variance.IsError() ? std::sqrt(variance.AsDouble()) : variance;
}

TQValue Aggregate::GetVariance(bool of_sample) const {
  if (of_sample && count_ < 2) return ValueError::Invalid;
  const double count = std::max(count_, 1U);
  // Rounding can take the difference below 0 when the values are all alike.
  return std::max(count * sum_of_squares_ - sum_ * sum_, 0.0) / ((of_sample ? count - 1 : count) * count);
}

}  // namespace tq
