/*
 * Builds small stores for tests and gives their contents back as text. Free functions do the work
 * on any TQLDB, and TestStore owns a store and calls them on it. Steps that a test relies on go
 * through Require, which throws. Reading fetches cells in two ways and compares them. Saving and
 * loading pass the bytes through one stream of a container in memory, and a load replaces the
 * owned store, so references into the old one must not be used afterwards.
 */
#include "support/test_store.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "store/dictionary.h"
#include "store/document.h"
#include "support/containers.h"

namespace tq::test {
namespace {

constexpr char kStreamName[] = "Data";

// Throws because most callers return a value or a reference, where GoogleTest's ASSERT macros do
// not compile.
void Require(TQSuccess status, const std::string& what) {
  if (!status) throw std::runtime_error("failed: " + what);
}

// The view is of a temporary TQString, so its text is copied before the statement ends.
std::string TextOf(const TQValue& value) { return std::string(static_cast<TQString>(value).View()); }

int32_t CountRows(const TQFrame& frame) {
  int32_t count = 0;
  frame.GetRowCount(count);
  return count;
}

// Asks for positions 0, 1, 2 and on until one is refused; the number found so far is the next
// position. Two columns take three calls.
std::vector<TQColumn*> ColumnsOf(const TQFrame& frame) {
  std::vector<TQColumn*> columns;
  for (TQColumn* column = nullptr; frame.GetColumn(static_cast<int32_t>(columns.size()), column).IsSuccess();) {
    columns.push_back(column);
  }
  return columns;
}

std::unique_ptr<_TQLDB> CreateStore(std::shared_ptr<TQFunctionDictionary> functions) {
  return std::make_unique<_TQLDB>(0, nullptr, std::move(functions), nullptr);
}

}  // namespace

TQFrame& AddFrame(TQLDB& store, const char* name, const std::vector<TestColumn>& columns, const TestRows& rows) {
  TQFrame* frame = nullptr;
  Require(store.CreateFrame(name, frame), name);
  for (size_t i = 0; i < columns.size(); ++i) {
    TQColumnSpec spec;
    spec.name = columns[i].name;
    spec.type = columns[i].type;
    spec.storage = columns[i].storage;
    TQColumn* column = nullptr;
    Require(frame->CreateColumn(spec, column), columns[i].name);
    // Values are picked by the column's position. A row shorter than the list of columns makes
    // at() throw, and surplus values are ignored.
    for (int32_t row = 0; row < std::ssize(rows); ++row)
      Require(column->SetValue(row, rows[row].at(i)), columns[i].name);
  }
  // Counts the given rows, not the written cells, so rows stand even in a frame without columns.
  frame->SetRowCount(static_cast<int32_t>(rows.size()));
  return *frame;
}

TQSuccess DefineFrame(TQLDB& store, const char* name, const char* formula) {
  TQFrame* frame = nullptr;
  store.CreateFrame(name, frame);
  TQFormula* definition = nullptr;
  frame->AddFormula("definition", definition);
  definition->ChangeText(formula);
  // Invalidated first, so that a frame that was already refreshed is worked out again under its
  // new formula. The answer is that of the refresh; earlier statuses are dropped.
  frame->Invalidate();
  return frame->Refresh();
}

// Failing to create the column or its formula throws, while a formula text that is refused is
// answered, so that tests can check for it.
TQSuccess DefineColumn(TQFrame& frame, const char* name, ColumnType type, const char* formula) {
  TQColumnSpec spec(type, StorageKind::OnTheFly);
  spec.name = name;
  spec.persistent = true;
  TQColumn* column = nullptr;
  TQFormula* definition = nullptr;
  Require(frame.CreateColumn(spec, column), name);
  Require(column->NewFormula(definition), name);
  return definition->SetText(formula);
}

TQFrame& FrameOf(TQLDB& store, const char* name) {
  TQFrame* frame = nullptr;
  Require(store.GetFrame(name, frame, /*copy=*/false), name);
  return *frame;
}

TQColumn& ColumnOf(const TQFrame& frame, const char* name) {
  TQColumn* column = nullptr;
  Require(frame.FindColumn(name, column), name);
  return *column;
}

Lines ReadColumnNames(const TQFrame& frame) {
  Lines names;
  for (const TQColumn* column : ColumnsOf(frame)) {
    TQString name;
    column->GetName(name);
    names.emplace_back(name.View());
  }
  return names;
}

// A column without a frame gives no lines. Where the two ways of reading differ in type, word or
// text, the test fails but goes on, and the lines hold what GetValue gave.
Lines ReadColumn(const TQColumn& column) {
  TQFrame* frame = nullptr;
  column.GetFrame(frame);
  const int32_t count = frame ? CountRows(*frame) : 0;
  TQBatch batch;
  column.ReadCells(TQRows::Range(0, count), batch);
  Lines cells;
  for (int32_t row = 0; row < count; ++row) {
    TQValue value;
    column.GetValue(row, value);
    cells.push_back(TextOf(value));
    const TQValue batched = batch.GetValue(row);
    EXPECT_TRUE(batched.GetType() == value.GetType() && batched.GetWord() == value.GetWord() &&
                TextOf(batched) == cells.back())
        << "ReadCells gives " << TextOf(batched) << " in row " << row << ", and GetValue " << cells.back();
  }
  return cells;
}

// The separator is empty for the first column and "|" from then on: 3 and x become "3" and then
// "3|x". Without columns, each row is an empty line.
Lines ReadRows(const TQFrame& frame) {
  Lines rows(CountRows(frame));
  const char* separator = "";
  for (const TQColumn* column : ColumnsOf(frame)) {
    const Lines cells = ReadColumn(*column);
    for (size_t row = 0; row < rows.size(); ++row) rows[row] += separator + cells.at(row);
    separator = "|";
  }
  return rows;
}

std::shared_ptr<TQFunctionDictionary> CreateBuiltinFunctions() {
  auto functions = std::make_shared<TQFunctionDictionary>();
  EnterBuiltinFunctions(*functions);
  return functions;
}

// The store is made from the member functions_, since the parameter has been moved from by then.
// This needs functions_ to be declared before store_.
TestStore::TestStore(std::shared_ptr<TQFunctionDictionary> functions)
    : functions_(std::move(functions)), store_(CreateStore(functions_)) {}

TQFrame& TestStore::Derive(const char* name, const char* formula) {
  Require(DefineFrame(*store_, name, formula), formula);
  return Frame(name);
}

TQColumn& TestStore::Compute(const char* frame, const char* name, ColumnType type, const char* formula) {
  Require(DefineColumn(Frame(frame), name, type, formula), formula);
  return Column(frame, name);
}

std::string TestStore::Save() const {
  const TQContainerNodePtr node = ContainerOpenInMemory();
  Require(store_->SaveToContainer(*node), "saving");
  return ReadStream(*node, kStreamName).value();
}

bool TestStore::Load(const std::string& bytes) {
  const TQContainerNodePtr node = ContainerOpenInMemory();
  WriteStream(*node, kStreamName, bytes);
  std::unique_ptr<_TQLDB> loaded = CreateStore(functions_);
  const TQSuccess status = loaded->LoadFromContainer(*node);
  // The new store takes over even when loading failed. It shares functions_ with the old one, so
  // functions added to that dictionary work in loaded formulas too.
  store_ = std::move(loaded);
  return status.IsSuccess();
}

}  // namespace tq::test
