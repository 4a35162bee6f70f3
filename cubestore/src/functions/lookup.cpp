/*
 * Fetches values that come from outside the formula's own operands: settings found by path, the
 * number of the current row, and cells of a column. A settings path is walked from a root section
 * downwards, and its last part names the value. Cell look-up takes its row from an optional second
 * argument, or else from the context; its batch form turns the indexes into one list of rows and
 * reads the column once.
 */
#include <string_view>
#include <vector>

#include "cfgregistry/configuration.h"
#include "columns/column_base.h"
#include "functions/builtin.h"
#include "functions/rows.h"

namespace tq {
namespace {

constexpr char kPathSeparator = '\\';

// The name is empty when the path ends at a section, and the section may be null.
struct Setting {
  TQRegisterySection section;
  TQString name;
};

// The two fixed names are tried first; for others, the user's root section takes precedence over
// the application's.
TQRegisterySection FindRoot(const TQString& name) {
  if (name.IsEmpty()) return {};
  if (name.View() == lpConfigSectionName) return TQCfg_GetRootSection();
  if (name.View() == lpGenPrfSectionName) return TQPrf_GetRootSection();
  const TQRegisterySection user = TQPrfUser_GetRootSectionFromName(name);
  return user.IsNull() ? TQAppl_GetRootSectionFromName(name) : user;
}

// "root\section\section\value".
Setting FindSetting(std::string_view path) {
  // "A\B\C" gives the value C in section B of root A. Without a separator, end is npos, so the
  // whole path names the root and the loop is skipped.
  size_t end = path.find(kPathSeparator);
  TQRegisterySection section = FindRoot(TQString(path.substr(0, end)));
  while (end != std::string_view::npos) {
    path.remove_prefix(end + 1);
    end = path.find(kPathSeparator);
    const TQString name(path.substr(0, end));
    // This part has no separator after it, so it names the value and must not be opened as a
    // section. It is empty if the path ends in a separator.
    if (end == std::string_view::npos) return {section, name};
    // Empty parts are skipped, so a doubled separator counts as one.
    if (!name.IsEmpty()) section = section.GetSubSection(name);
  }
  return {section, {}};
}

TQValue ProfileString(Text path) {
  const auto [section, name] = FindSetting(path.value.View());
  TQString text;
  // With an empty name nothing is read, and an existing section yields an empty text.
  if (section.IsNull() || (!name.IsEmpty() && !section.GetStringValue(name, text))) return ValueError::NoSuchSetting;
  return text;
}

TQValue ProfileNumber(Text path) {
  const auto [section, name] = FindSetting(path.value.View());
  uint32_t number = 0;
  if (!section.GetLongValue(name, number)) return ValueError::NoSuchSetting;
  return number;
}

TQSuccess CurrentRow(const Call& call, TQValue& result) { return Conclude(result, call.GetContext().row); }

void CurrentRowForBatch(const BatchCall& call, TQBatch& result) {
  const std::span<uint32_t> cells = result.Reset<uint32_t>(call.GetRows().GetSize());
  // Cells are filled by position in the batch, not by row number, as the rows need not start at 0
  // or be adjacent.
  call.GetRows().ForEach([&](size_t position, uint32_t row) { cells[position] = row; });
}

TQSuccess LookUpCell(const Call& call, TQValue& result) {
  const TQValue index = call.GetCount() > 1 ? call.Evaluate(1) : call.GetContext().row;
  const std::optional<int32_t> row = ToRow(index);
  // The assignment comes first because the status is derived from the value that becomes the
  // result.
  if (!row) return StatusOf(result = PassOn(index), FailsOn::Error);
  const auto* column = call.GetNode<_TQColumn>(0);
  return column ? column->GetValue(*row, result) : Conclude(result, ValueError::Invalid);
}

// The rows are those to read from the column. With an index argument they differ from the rows of
// the call, but the result still has one cell for each of them in the given order.
void ReadFirstArgument(const BatchCall& call, TQRows rows, TQBatch& result) {
  const auto* column = call.GetCount() > 0 ? call.GetArguments().front().GetObjectAs<_TQColumn>() : nullptr;
  if (!column) return result.ResetToErrors(rows.GetSize());
  column->ReadCells(rows, result);
  result.ForgetSourceRows();
}

void LookUpCellForBatch(const BatchCall& call, TQBatch& result) {
  if (call.GetCount() <= 1) return ReadFirstArgument(call, call.GetRows(), result);
  const TQBatch indexes = call.Evaluate(1);
  // Unmarked cells of this type can serve as the list of rows without being copied.
  if (indexes.Holds<uint32_t>() && !indexes.HasMarks()) {
    return ReadFirstArgument(call, TQRows::List(indexes.GetCells<uint32_t>()), result);
  }

  std::vector<uint32_t> rows(indexes.GetSize());
  std::vector<size_t> without_row;
  for (size_t position = 0; position < rows.size(); ++position) {
    const std::optional<int32_t> row = ToRow(indexes.GetValue(position));
    // Row 0 stands in where an index gives no row, which keeps positions aligned. Indexes 4,
    // error, 9 read rows 4, 0, 9, and position 1 is then marked.
    rows[position] = static_cast<uint32_t>(row.value_or(0));
    if (!row) without_row.push_back(position);
  }
  ReadFirstArgument(call, TQRows::List(rows), result);
  // Has to follow the read, which fills result anew.
  for (const size_t position : without_row) result.Mark(position, PassOn(indexes.GetValue(position)));
}

// The empty value is the intended result, hence FailsOn::Nothing in its entry.
TQValue Nothing() { return {}; }

constexpr Builtin kFunctions[] = {
    Strict<ProfileString>("PROFILE_STRING"),
    Strict<ProfileNumber>("PROFILE_NUMBER"),
    Lazy<LookUpCell>(kLookValue, LookUpCellForBatch),
    Impure(Lazy<CurrentRow>("PUSH_CURRENT_INDEX", CurrentRowForBatch)),
    Scalar<Nothing, FailsOn::Nothing>("PUSH_EMPTY"),
};

}  // namespace

std::span<const Builtin> LookupFunctions() { return kFunctions; }

}  // namespace tq
