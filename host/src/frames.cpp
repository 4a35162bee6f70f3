#include "frames.h"

#include <algorithm>
#include <string>

#include "command_error.h"
#include "cubestore/column.h"
#include "cubestore/formula.h"
#include "text.h"
#include "tqldb/function.h"
#include "tqldb/instruction.h"

namespace tq::host {
namespace {

constexpr char kDefinition[] = "Definition";

struct TypeWord {
  std::string_view word;
  ColumnType type;
};

constexpr TypeWord kTypeWords[] = {
    {"long", ColumnType::Long},         {"ulong", ColumnType::ULong}, {"double", ColumnType::Double},
    {"string", ColumnType::String},     {"date", ColumnType::Date},   {"time", ColumnType::Time},
    {"datetime", ColumnType::DateTime}, {"any", ColumnType::Any},
};

CommandError CannotCompute(const std::string& kind, const TQString& name) {
  return {"cannot compute the " + kind + " " + Quote(name), "what its formula reads has changed"};
}

TQFrame& FindFrame(TQLDB& store, const TQString& name) {
  TQFrame* frame = nullptr;
  if (!store.GetFrame(name, frame, /*copy=*/false)) throw CommandError("there is no frame " + Quote(name));
  if (!frame->Refresh()) throw CannotCompute("frame", name);
  return *frame;
}

void Compile(TQFormula& formula, const TQString& text) {
  if (formula.SetText(text).IsSuccess()) return;
  const bool has_blank = text.View().find(' ') != std::string_view::npos;
  throw CommandError("the formula " + ToTerminal(text) + " does not compile",
                     has_blank ? "a blank counts as part of a name" : "check its names and brackets");
}

bool CallsSetOperator(const TQFormula& formula) {
  _TQInstruction* call = nullptr;
  formula.GetInstruction(call);
  return call && call->GetDescriptor() && call->GetDescriptor()->is_set_operator;
}

}  // namespace

std::vector<TQFrame*> GetFrames(TQLDB& store) {
  std::vector<TQFrame*> frames;
  store.ForEachFrame([&](TQFrame& frame) {
    frames.push_back(&frame);
    return TQSuccess::Ok();
  });
  std::ranges::sort(frames, [](const TQFrame* a, const TQFrame* b) { return GetName(*a).View() < GetName(*b).View(); });
  return frames;
}

std::vector<TQColumn*> GetColumns(const TQFrame& frame) {
  int32_t count = 0;
  frame.GetColumnCount(count);
  std::vector<TQColumn*> columns;
  for (int32_t index = 0; index < count; ++index) {
    if (TQColumn* column = nullptr; frame.GetColumn(index, column).IsSuccess()) columns.push_back(column);
  }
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

void DefineFrame(TQLDB& store, const TQString& name, const TQString& formula_text) {
  TQFrame* frame = nullptr;
  TQFormula* formula = nullptr;
  if (store.CreateFrame(name, frame).IsSuccess()) {
    frame->AddFormula(kDefinition, formula);
  } else if (!frame->GetFormula(0, formula)) {
    throw CommandError("the frame " + Quote(name) + " holds data, which a formula would replace");
  }
  Compile(*formula, formula_text);
  const std::string failure = "the formula " + ToTerminal(formula_text) + " gives no frame";
  if (!CallsSetOperator(*formula)) throw CommandError(failure, "it calls no set operator");
  if (!frame->Refresh()) throw CommandError(failure, "check its arguments");
}

void DefineColumn(TQLDB& store, const TQString& frame_name, const TQString& name, ColumnType type,
                  const TQString& formula_text) {
  TQFrame& frame = FindFrame(store, frame_name);
  TQColumn* column = nullptr;
  if (frame.FindColumn(name, column).IsSuccess() && column->GetAttribute() != ColumnAttribute::Kept) {
    throw CommandError("the column " + Quote(name) + " holds data, which a formula would replace");
  }
  TQColumnSpec spec(type, StorageKind::OnTheFly);
  spec.name = name;
  spec.persistent = true;
  TQFormula* formula = nullptr;
  if (!frame.CreateColumn(spec, column) || !column->NewFormula(formula)) {
    throw CommandError("cannot create the column " + Quote(name));
  }
  Compile(*formula, formula_text);
}

ColumnType ParseColumnType(std::string_view word) {
  std::string choices;
  for (const TypeWord& known : kTypeWords) {
    if (known.word == word) return known.type;
    choices += (choices.empty() ? "" : ", ") + std::string(known.word);
  }
  throw CommandError("there is no type \"" + std::string(word) + "\"; choose from " + choices);
}

}  // namespace tq::host
