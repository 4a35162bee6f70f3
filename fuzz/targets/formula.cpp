// Formulas over a small store, one a line. The first defines the frame "a", the second "b", and so on; but a line that
// starts with "=" defines a column of that name in the frame "F".

#include "cubestore/formula.h"

#include <initializer_list>

#include "harness/documents.h"
#include "harness/harness.h"

namespace tq::fuzz {
namespace {

using enum ColumnType;

// Each of these multiplies the work, so a few more of them rightly take hours.
constexpr std::string_view kCostlyCalls[] = {"PRODUCT(", "JOIN", "RUNNING("};
constexpr int kMaxCostlyCalls = 3;

// Tries every position of the whole input, so nested calls and calls on different lines add up:
// three times "PRODUCT(" on the first line and one "JOIN" on the second make 4, and the input is
// refused.
bool IsCheap(std::string_view text) {
  int count = 0;
  for (; !text.empty(); text.remove_prefix(1)) {
    for (const std::string_view call : kCostlyCalls) count += text.starts_with(call);
  }
  return count <= kMaxCostlyCalls;
}

// Uses the frame without testing the result, so the name has to be one that the document accepts
// and does not have yet.
TQFrame& AddFrame(TQLDB& document, const char* name, int32_t row_count) {
  TQFrame* frame = nullptr;
  document.CreateFrame(name, frame);
  frame->SetRowCount(row_count);
  return *frame;
}

// The cells fill the rows from 0 upwards, so the frame should already have at least that many.
// Without cells, as for a column that a formula computes, no value is set.
TQColumn& AddColumn(TQFrame& frame, const char* name, ColumnType type, StorageKind storage,
                    std::initializer_list<TQValue> cells = {}) {
  TQColumnSpec spec(type, storage);
  spec.name = name;
  spec.persistent = true;
  TQColumn* column = nullptr;
  frame.CreateColumn(spec, column);
  for (int32_t row = 0; const TQValue& cell : cells) column->SetValue(row++, cell);
  return *column;
}

// Answers "F".
TQFrame& Populate(TQLDB& document) {
  using enum StorageKind;
  // The cells below lie at the edges that formulas trip over: zero as a divisor, the limits of the
  // integer types, a double near its limit, empty and error cells, repeated values, and strings
  // that look like a number or a date. "G" and "F" share the column names "n" and "t", so a
  // formula can relate the two frames, and "E" has no rows at all.
  const TQValue empty;
  const TQValue error = ValueError::DivideByZero;
  const TQValue date = TQBasicVornDate(2450611);

  TQFrame& other = AddFrame(document, "G", 3);
  AddColumn(other, "n", Long, Stored, {2, 0, 2});
  AddColumn(other, "t", String, Indexed, {"x", "Y", empty});
  AddColumn(other, "u", ULong, Stored, {1u, UINT32_MAX, 0u});
  AddColumn(AddFrame(document, "E", 0), "n", Long, Stored);

  TQFrame& frame = AddFrame(document, "F", 4);
  AddColumn(frame, "n", Long, Stored, {2, INT32_MIN, empty, 2});
  AddColumn(frame, "r", Double, Stored, {0.5, -1e308, error, 3.0});
  AddColumn(frame, "s", String, Stored, {"12", "", "caf\xE9", "6/11/1997"});
  AddColumn(frame, "t", String, Indexed, {"y", "x", "y", error});
  AddColumn(frame, "w", Date, Stored, {date, empty, date, TQBasicVornDate(0)});
  AddColumn(frame, "v", Any, Sparse, {true, "x", date, 'c'});
  return frame;
}

void DefineColumn(TQFrame& frame, const char* name, const TQString& text) {
  TQFormula* formula = nullptr;
  AddColumn(frame, name, Any, StorageKind::OnTheFly).NewFormula(formula);
  formula->SetText(text);
}

// The frame is already in the document, so when the text is refused, the frame remains and is read
// and saved with the others.
void DefineFrame(TQFrame& frame, const TQString& text) {
  TQFormula* formula = nullptr;
  frame.AddFormula("definition", formula);
  formula->ChangeText(text);
  frame.Refresh();
}

}  // namespace

void Run(std::string_view input) {
  // Tested before a document is made, so a refused input costs no more than the scan.
  if (!IsCheap(input)) return;
  const std::unique_ptr<TQLDB> document = CreateDocument();
  TQFrame& frame = Populate(*document);
  // A name belongs to the position of its line, and an empty line uses its name up: with "=n", an
  // empty line and "F", the first defines column "a", "b" is skipped, and the third defines frame
  // "c". Lines after the fourth are ignored.
  for (const char* name : {"a", "b", "c", "d"}) {
    const TQString line = TakeLine(input);
    if (line.View().starts_with('=')) {
      // Mid(1) drops the "=" that marked the line, so the formula starts right behind it.
      DefineColumn(frame, name, line.Mid(1));
    } else if (!line.IsEmpty()) {
      DefineFrame(AddFrame(*document, name, 0), line);
    }
  }
  ReadEveryCell(*document);
  SaveAndReload(*document);
}

}  // namespace tq::fuzz
