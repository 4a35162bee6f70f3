#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

#include "columns/slices.h"
#include "columns/typed_columns.h"
#include "formulas/compiler.h"
#include "functions/batch_call.h"

namespace tq {

// The call that an argument is where it reads a column's cell at the current row, as F/price[] does, with the column
// as its one argument; else null.
inline const _TQInstruction* AsCurrentCellRead(const TQValue& argument) {
  const _TQInstruction* read = argument.GetInstruction();
  return read && read->GetName() == kLookValue && read->GetArgCount() == 1 ? read : nullptr;
}

// The arguments of a call that read a stored column of numbers at the current row. Where such a column has no empty
// cells or errors and the rows are a block of it, a kernel can take the cells where they lie: a batch of them would
// hold the very same.
namespace detail {

// Calls visit(cells), the cells that the argument reads at the call's rows, and answers what it answers. False for an
// argument of any other kind.
template <class Visit>
bool WithColumnCells(const BatchCall& call, size_t position, Visit visit) {
  const _TQInstruction* read = AsCurrentCellRead(call.GetArguments()[position]);
  if (!read) return false;
  const TQRows rows = call.GetRows();
  return VisitPlainNumbers(read->GetArguments().front().GetObjectAs<_TQColumn>(), [&](auto cells) {
    return IsBlock(rows, cells.size()) && visit(cells.subspan(rows[0], rows.GetSize()));
  });
}

template <class Visit>
bool WithAllColumnCells(const BatchCall&, Visit visit, std::index_sequence<>) {
  return visit();
}

// Calls visit(cells...) with the cells of each of those arguments, where all of them read such columns.
template <class Visit, size_t first, size_t... rest>
bool WithAllColumnCells(const BatchCall& call, Visit visit, std::index_sequence<first, rest...>) {
  return WithColumnCells(call, first, [&](auto cells) {
    return WithAllColumnCells(
        call, [&](auto... others) { return visit(cells, others...); }, std::index_sequence<rest...>());
  });
}

// Fills the result with what the kernel gives for the cells of the arguments, where each of them reads such a column
// and the kernel has an answer for every cell. False, with nothing done, otherwise.
template <class Kernel, size_t... position>
bool RunOnColumnCells(const BatchCall& call, TQBatch& result, std::index_sequence<position...> positions) {
  if (call.GetCount() < sizeof...(position)) return false;
  return WithAllColumnCells(
      call,
      [&](auto... cells) {
        if constexpr (std::is_invocable_v<Kernel, typename decltype(cells)::value_type...>) {
          using Cell = decltype(Kernel()(cells[0]...));
          if constexpr (std::is_arithmetic_v<Cell> || std::is_enum_v<Cell>) {
            const size_t size = call.GetRows().GetSize();
            Cell* const out = result.Reset<Cell>(size).data();
            for (size_t i = 0; i < size; ++i) out[i] = Kernel()(cells[i]...);
            return true;
          }
        }
        return false;
      },
      positions);
}

}  // namespace detail
}  // namespace tq
