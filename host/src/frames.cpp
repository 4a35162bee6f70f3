/*
 * Finds frames and columns in a store, brings them up to date and gives them formulas. GetFrame
 * builds on FindFrame, which refreshes the frame itself, and then refreshes the columns that are
 * out of date. DefineFrame and DefineColumn go the same way: they get or create the object, attach
 * a formula, let Compile set its text, and finish with a step that makes the change count. They
 * work directly on the store and undo nothing, so an exception can leave a half-made definition in
 * it.
 */
#include "frames.h"

#include <algorithm>
#include <string>

#include "command_error.h"
#include "cubestore/column.h"
#include "cubestore/formula.h"
#include "formula_check.h"
#include "text.h"
#include "tqldb/function.h"
#include "tqldb/instruction.h"

namespace tq::host {
namespace {

constexpr char kDefinition[] = "Definition";
// GetColumns leaves out the column of this name, so it is neither printed nor counted.
constexpr char kGroupCounter[] = "__ProjectionCount";

struct TypeWord {
  std::string_view word;
  ColumnType type;
};

// Words are compared exactly, so "Long" is refused. The error of ParseColumnType lists them in
// this order.
constexpr TypeWord kTypeWords[] = {
    {"long", ColumnType::Long},         {"ulong", ColumnType::ULong}, {"double", ColumnType::Double},
    {"string", ColumnType::String},     {"date", ColumnType::Date},   {"time", ColumnType::Time},
    {"datetime", ColumnType::DateTime}, {"any", ColumnType::Any},
};

CommandError CannotCompute(const std::string& kind, const TQString& name) {
  return {"cannot compute the " + kind + " " + Quote(name), "what its formula reads has changed"};
}

// Throws instead of returning null, so callers can use the reference at once. It does not look at
// the computed columns: GetFrame does, while DefineColumn has to reach a frame whose column no
// longer computes in order to replace that column.
TQFrame& FindFrame(TQLDB& store, const TQString& name) {
  TQFrame* frame = nullptr;
  if (!store.GetFrame(name, frame, /*copy=*/false)) throw CommandError("there is no frame " + Quote(name));
  if (!frame->Refresh()) throw CannotCompute("frame", name);
  return *frame;
}

// Null for a column that holds data, or that a set operator has made.
TQFormula* FindOwnFormula(const TQColumn& column) {
  TQFormula* formula = nullptr;
  if (column.GetAttribute() == ColumnAttribute::Kept) column.GetFormula(formula);
  return formula;
}

// The compiler gives no reason, so the host looks for one. Nor does it read what follows a call's closing bracket,
// which documents hold and so has to stay, but which nobody would write on purpose in a new formula.
void Compile(TQLDB& store, TQFormula& formula, const TQString& text, FormulaOrigin origin) {
  if (text.IsEmpty()) throw CommandError("the formula is empty");
  std::string mistake;
  // The text is set before it is judged, so a given formula that is refused for its ignored text
  // is already in place when the exception leaves.
  if (formula.SetText(text).IsSuccess()) {
    if (origin == FormulaOrigin::Stored) return;
    mistake = FindIgnoredText(store, text);
    if (mistake.empty()) return;
  } else {
    mistake = FindFormulaMistake(store, text);
  }
  // Only a failed compile gets here with an empty mistake, as the other branch has returned by
  // then. Names and brackets were found in order, which leaves the arguments to suspect.
  throw CommandError("the formula " + ToTerminal(text) + " does not compile",
                     mistake.empty() ? "check what its functions are given" : mistake);
}

// Call this only for a formula that Compile has accepted, since the result is dereferenced at
// once.
const _TQInstruction& GetCall(const TQFormula& compiled) {
  _TQInstruction* call = nullptr;
  compiled.GetInstruction(call);
  return *call;
}

// Refreshing a frame refreshes its operands first, except one that is derived from that very frame.
bool HasStaleOperand(const _TQInstruction& call) {
  return std::ranges::any_of(call.GetArguments(), [](const TQValue& argument) {
    // An argument may be a call itself. In f(A, g(B)), A is tested below and B in the recursion.
    // An argument that is neither a call nor a frame counts as not stale.
    if (const _TQInstruction* nested = argument.GetInstruction()) return HasStaleOperand(*nested);
    const auto* operand = argument.GetObjectAs<TQFrame>();
    return operand && !operand->IsValid();
  });
}

}  // namespace

std::vector<TQFrame*> GetFrames(TQLDB& store) {
  std::vector<TQFrame*> frames;
  store.ForEachFrame([&](TQFrame& frame) {
    frames.push_back(&frame);
    return TQSuccess::Ok();
  });
  // The order is that of the bytes, so "Z" comes before "a". The names are temporaries that live
  // until the comparison is done, which keeps both views valid.
  std::ranges::sort(frames, [](const TQFrame* a, const TQFrame* b) { return GetName(*a).View() < GetName(*b).View(); });
  return frames;
}

// A column that cannot be fetched is skipped without an error. The partition is stable, so each
// group keeps the frame's order: data a, computed x and data b come out as a, b, x.
std::vector<TQColumn*> GetColumns(const TQFrame& frame) {
  int32_t count = 0;
  frame.GetColumnCount(count);
  std::vector<TQColumn*> columns;
  for (int32_t index = 0; index < count; ++index) {
    TQColumn* column = nullptr;
    if (frame.GetColumn(index, column).IsSuccess() && GetName(*column) != kGroupCounter) columns.push_back(column);
  }
  // A set operator appends its columns anew at each refresh, behind the computed ones.
  std::stable_partition(columns.begin(), columns.end(),
                        [](const TQColumn* column) { return !FindOwnFormula(*column); });
  return columns;
}

int32_t CountRows(const TQFrame& frame) {
  int32_t count = 0;
  frame.GetRowCount(count);
  return count;
}

TQFrame& GetFrame(TQLDB& store, const TQString& name) {
  TQFrame& frame = FindFrame(store, name);
  for (TQColumn* column : GetColumns(frame)) {
    if (!column->IsValid() && !column->Refresh()) throw CannotCompute("column", GetName(*column));
  }
  return frame;
}

// Goes through GetFrame, and not just Refresh, so that broken computed columns are found too. The
// first failure throws, and the frames after it are not tried.
void RefreshFrames(TQLDB& store) {
  for (const TQFrame* frame : GetFrames(store)) GetFrame(store, GetName(*frame));
}

// Reads the definitions without refreshing the frame, so it also works when the frame can no
// longer be computed.
std::vector<ComputedColumn> GetComputedColumns(TQLDB& store, const TQString& frame_name) {
  std::vector<ComputedColumn> computed;
  TQFrame* frame = nullptr;
  if (!store.GetFrame(frame_name, frame, /*copy=*/false)) return computed;
  for (const TQColumn* column : GetColumns(*frame)) {
    const TQFormula* formula = FindOwnFormula(*column);
    if (!formula) continue;
    ComputedColumn& definition = computed.emplace_back();
    column->GetName(definition.name);
    column->GetType(definition.type);
    formula->GetText(definition.formula);
  }
  return computed;
}

void DefineFrame(TQLDB& store, const TQString& name, const TQString& formula_text) {
  TQFrame* frame = nullptr;
  TQFormula* formula = nullptr;
  if (store.CreateFrame(CheckName(name, NameKind::Frame), frame).IsSuccess()) {
    frame->AddFormula(kDefinition, formula);
  } else if (!frame->GetFormula(0, formula)) {
    throw CommandError("the frame " + Quote(name) + " holds data, which a formula would replace");
  }
  Compile(store, *formula, formula_text, FormulaOrigin::Given);
  const std::string failure = "the formula " + ToTerminal(formula_text) + " gives no frame";
  // A text can compile and still yield no rows, so the outermost call must be a set operator.
  const TQFunctionDescriptor* function = GetCall(*formula).GetDescriptor();
  if (!function || !function->is_set_operator) throw CommandError(failure, "it calls no set operator");
  if (!frame->Refresh()) throw CommandError(failure, "check its arguments");
  // This test means something only after the Refresh, which leaves invalid just the operands that
  // come from this frame. If B is derived from A, and A is now given a formula that reads B, B is
  // still invalid here and reveals the circle.
  if (HasStaleOperand(GetCall(*formula))) throw CommandError(failure, "it would be derived from itself");
}

void DefineColumn(TQLDB& store, const TQString& frame_name, const ComputedColumn& definition, FormulaOrigin origin) {
  // A frame hides the columns of these names, in which the set operators keep its rows.
  for (const char* hidden : {kTQIndexName, kTQIndex1Name, kTQIndex2Name}) {
    if (definition.name == hidden) {
      throw CommandError(Quote(definition.name) + " is a name that the set operators keep");
    }
  }
  TQFrame& frame = FindFrame(store, frame_name);
  TQColumn* column = nullptr;
  // A computed column of this name may be replaced. One without a formula of its own, which
  // includes those that a set operator has made, may not.
  if (frame.FindColumn(definition.name, column).IsSuccess() && !FindOwnFormula(*column)) {
    throw CommandError("the column " + Quote(definition.name) + " holds data, which a formula would replace");
  }
  TQColumnSpec spec(definition.type, StorageKind::OnTheFly);
  spec.name = CheckName(definition.name, NameKind::Column);
  spec.persistent = true;
  TQFormula* formula = nullptr;
  if (!frame.CreateColumn(spec, column) || !column->NewFormula(formula)) {
    throw CommandError("cannot create the column " + Quote(definition.name));
  }
  Compile(store, *formula, definition.formula, origin);
  // Or the frames that are derived from this one would not see the column.
  frame.Invalidate();
}

ColumnType ParseColumnType(std::string_view word) {
  // Gathered during the search, and complete only when no word has matched, which is the one case
  // that uses it.
  std::string choices;
  for (const TypeWord& known : kTypeWords) {
    if (known.word == word) return known.type;
    choices += (choices.empty() ? "" : ", ") + std::string(known.word);
  }
  throw CommandError("there is no type \"" + std::string(word) + "\"; choose from " + choices);
}

}  // namespace tq::host
