/*
 * Prints a frame, or the list of frames, as a table on standard output. A table is a function that
 * hands its rows to a visitor one at a time, so no layout has to hold them all. The tab-separated
 * layout walks the table once; the aligned one walks it twice, to measure and then to print, and
 * so relies on getting the same rows again. Cells are escaped and measured in code page 1252, and
 * each finished line is converted to UTF-8 as it is written.
 */
#include "printing.h"

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cubestore/batch.h"
#include "cubestore/column.h"
#include "cubestore/formula.h"
#include "frames.h"
#include "os/code_page.h"

namespace tq::host {
namespace {

constexpr size_t kRowsPerBatch = 1024;
constexpr std::string_view kGap = "  ";

using Row = std::vector<TQValue>;
using RowVisitor = std::function<void(const Row&)>;
// Walks a table from its heading down, as often as it is called.
using Table = std::function<void(const RowVisitor&)>;

std::string Escape(char c) {
  constexpr std::string_view kNamed = "\\\t\n\r", kNames = "\\tnr", kDigits = "0123456789abcdef";
  if (const size_t named = kNamed.find(c); named != std::string_view::npos) return {'\\', kNames[named]};
  // The escape character, 27, gives 27 / 16 = 1 and 27 % 16 = 11, hence "\x1b". Where char is
  // signed, bytes from 0x80 up are negative; the first test lets them through as they are.
  if ((c >= 0 && c < ' ') || c == '\x7f') return {'\\', 'x', kDigits[c / kDigits.size()], kDigits[c % kDigits.size()]};
  return {c};
}

// Still in code page 1252, where a byte is one character wide.
std::string GetText(const TQValue& cell) {
  std::string text;
  if (cell.IsEmpty()) return text;
  const auto shown = static_cast<TQString>(cell);
  for (const char c : shown.View()) text += Escape(c);
  return text;
}

void PrintLine(std::string_view line) { std::cout << os::ToUtf8(line) << '\n'; }

void PrintTabSeparated(const Table& table) {
  table([](const Row& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) line += (i == 0 ? "" : "\t") + GetText(row[i]);
    PrintLine(line);
  });
}

void PrintAligned(const Table& table) {
  struct Field {
    size_t width = 0;
    bool has_numbers = false;
  };
  std::vector<Field> fields;
  table([&](const Row& row) {
    fields.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
      fields[i].width = std::max(fields[i].width, GetText(row[i]).size());
      // One number is enough to align the whole column to the right, its heading included.
      fields[i].has_numbers |= row[i].IsNumber();
    }
  });

  std::string rule;
  // Widths of 5 and 3 give "-----  ---".
  for (const Field& field : fields) rule.append(rule.empty() ? "" : kGap).append(field.width, '-');
  table([&](const Row& row) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      const std::string text = GetText(row[i]);
      // The std::min keeps this unsigned subtraction from wrapping around, should a cell be longer
      // now than when it was measured.
      const std::string padding(fields[i].width - std::min(fields[i].width, text.size()), ' ');
      line.append(fields[i].has_numbers ? padding + text : text + padding).append(kGap);
    }
    // For a line of blanks only, find_last_not_of returns npos, and npos + 1 is 0, so the whole
    // line is erased.
    PrintLine(line.erase(line.find_last_not_of(' ') + 1));
    // The exchange empties the rule, so it appears once, right below the heading.
    if (!rule.empty()) PrintLine(std::exchange(rule, {}));
  });
}

void Print(Layout layout, const Table& table) {
  layout == Layout::Aligned ? PrintAligned(table) : PrintTabSeparated(table);
}

// Reading a column's cells in batches is many times faster than one by one.
void ForEachRow(const TQFrame& frame, const RowVisitor& visit) {
  const std::vector<TQColumn*> columns = GetColumns(frame);
  Row row;
  for (const TQColumn* column : columns) row.emplace_back(GetName(*column));
  visit(row);

  const TQRows all_rows = TQRows::Range(0, CountRows(frame));
  std::vector<TQBatch> batches(columns.size());
  // With 2500 rows the slices start at 0, 1024 and 2048, and the last one holds 452.
  for (size_t first = 0; first < all_rows.GetSize(); first += kRowsPerBatch) {
    const TQRows rows = all_rows.Slice(first, kRowsPerBatch);
    for (size_t i = 0; i < columns.size(); ++i) columns[i]->ReadCells(rows, batches[i]);
    for (size_t position = 0; position < rows.GetSize(); ++position) {
      // The same row is overwritten each time, so a visitor that wants to keep one must copy it.
      for (size_t i = 0; i < columns.size(); ++i) row[i] = batches[i].GetValue(position);
      visit(row);
    }
  }
}

// Reads the formula before the refresh, so a frame that cannot be computed is still listed with
// it, and with Invalid for its sizes, where GetFrame would throw and end the list.
Row Describe(TQFrame& frame) {
  TQString text;
  if (TQFormula* formula = nullptr; frame.GetFormula(0, formula).IsSuccess()) formula->GetText(text);
  if (!frame.Refresh()) return {GetName(frame), ValueError::Invalid, ValueError::Invalid, text};
  return {GetName(frame), CountRows(frame), static_cast<int32_t>(GetColumns(frame).size()), text};
}

}  // namespace

Layout GetOutputLayout() { return isatty(STDOUT_FILENO) ? Layout::Aligned : Layout::TabSeparated; }

void PrintFrame(const TQFrame& frame, Layout layout) {
  Print(layout, [&](const RowVisitor& visit) { ForEachRow(frame, visit); });
}

void PrintFrameList(TQLDB& store, Layout layout) {
  Print(layout, [&](const RowVisitor& visit) {
    visit({"frame", "rows", "columns", "formula"});
    for (TQFrame* frame : GetFrames(store)) visit(Describe(*frame));
  });
}

}  // namespace tq::host
