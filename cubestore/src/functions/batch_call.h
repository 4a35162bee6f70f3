#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "cubestore/batch.h"
#include "formulas/batch_evaluator.h"

// Calls of built-in functions for many rows at once.
//
// Any operation on values can be applied to batches, row by row. The common ones also have a *kernel*: a function
// object that does the same to ordinary cells of the types that it accepts, with a text as a TQString. It answers a
// cell, or an optional one. Whatever a kernel does not take or leaves unanswered goes to the operation.
namespace tq {

// Calls visit with a function that tells of a position whether its cell counts as true.
template <class Visit>
void WithTruths(const TQBatch& conditions, Visit visit) {
  if (conditions.Holds<TQBool>() && !conditions.HasMarks()) {
    visit([cells = conditions.GetCells<TQBool>()](size_t i) { return cells[i] == TQTrue; });
  } else {
    visit([&](size_t i) { return conditions.GetValue(i).IsTrue(); });
  }
}

// Accepts nothing.
struct NoKernel {};

// For the tests that only an empty value or an error can pass.
struct FalseUnlessMarked {
  TQBool operator()(const auto&) const { return TQFalse; }
};

namespace detail {

// Reads the unmarked cells of a batch in the form that a kernel takes them.
template <class Cell>
struct CellReader {
  decltype(auto) operator()(size_t position) const {
    if constexpr (std::is_same_v<Cell, TQDomainIndex>) {
      return batch.GetText(position);
    } else if constexpr (std::is_pointer_v<Cell>) {
      return *cells[position];
    } else {
      return cells[position];
    }
  }

  const TQBatch& batch;
  const Cell* cells;
};

// Calls visit with a reader for each of the batches.
template <class Visit>
bool WithReaders(Visit visit) {
  return visit();
}

template <class Visit>
bool WithReaders(Visit visit, const TQBatch& first, const auto&... others) {
  return first.Visit([&]<class Cell>(std::span<const Cell> cells) {
    if constexpr (std::is_same_v<Cell, TQValue>) {
      return false;
    } else {
      const CellReader<Cell> reader{first, cells.data()};
      return WithReaders([&](auto... readers) { return visit(reader, readers...); }, others...);
    }
  });
}

template <class Cell>
std::optional<Cell> AsOptional(Cell cell) {
  return cell;
}

template <class Cell>
std::optional<Cell> AsOptional(std::optional<Cell> cell) {
  return cell;
}

// Answers the positions that are left to fill.
template <class Kernel, class... Reader>
std::vector<uint32_t> RunKernel(size_t size, TQBatch& result, Reader... read) {
  using Cell = typename decltype(AsOptional(Kernel()(read(0)...)))::value_type;
  const std::span<Cell> cells = result.Reset<Cell>(size);
  const bool has_marks = (read.batch.HasMarks() || ...);
  // A kernel that answers every cell leaves nothing, and its loop has no branch.
  if constexpr (std::is_same_v<decltype(Kernel()(read(0)...)), Cell>) {
    if (!has_marks) {
      Cell* const out = cells.data();
      for (size_t i = 0; i < size; ++i) out[i] = Kernel()(read(i)...);
      return {};
    }
  }
  std::vector<uint32_t> left;
  for (size_t i = 0; i < size; ++i) {
    if (!has_marks || !(read.batch.IsMarked(i) || ...)) [[likely]] {
      if (const std::optional<Cell> cell = Kernel()(read(i)...)) [[likely]] {
        cells[i] = *cell;
        continue;
      }
    }
    left.push_back(static_cast<uint32_t>(i));
  }
  return left;
}

}  // namespace detail

// Replaces the result's contents by operation(values...) for each position of the operands, which are of that size.
template <auto operation, class Kernel = NoKernel>
void ApplyToBatches(size_t size, TQBatch& result, const auto&... operands) {
  const auto apply = [&](size_t i) { result.SetValue(i, operation(operands.GetValue(i)...)); };
  if constexpr (!std::is_same_v<Kernel, NoKernel>) {
    const auto run_kernel = [&](auto... read) {
      constexpr bool kAccepted = std::is_invocable_v<Kernel, decltype(read(0))...>;
      if constexpr (kAccepted) {
        for (const uint32_t position : detail::RunKernel<Kernel>(size, result, read...)) apply(position);
      }
      return kAccepted;
    };
    if (detail::WithReaders(run_kernel, operands...)) return;
  }
  result.Reset<TQValue>(size);
  for (size_t i = 0; i < size; ++i) apply(i);
  result.Narrow();
}

}  // namespace tq
