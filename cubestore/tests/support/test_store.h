#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cubestore/formula.h"
#include "cubestore/function_dictionary.h"
#include "cubestore/store.h"

// Small stores from literals, and frames back as text:
//
//   TestStore store;
//   store.AddFrame("F", {{"name", ColumnType::String}, {"n", ColumnType::Long}}, {{"b", 2}, {"a", TQValue()}});
//   EXPECT_EQ(ReadRows(store.Derive("S", "SORT(F,'A',F/name)")), Lines({"a|#EMPTY", "b|2"}));
//
// Dates as text need a StartedFormats.
namespace tq::test {

using Lines = std::vector<std::string>;

struct TestColumn {
  const char* name;
  ColumnType type = ColumnType::Long;
  StorageKind storage = type == ColumnType::Any ? StorageKind::Sparse : StorageKind::Stored;
};

using TestRows = std::vector<std::vector<TQValue>>;

// These work on any store. Those that answer a reference throw when they fail.

// Its columns are persistent, and marked as generated.
TQFrame& AddFrame(TQLDB& store, const char* name, const std::vector<TestColumn>& columns, const TestRows& rows = {});
// Gives the frame of that name, which is created when there is none, its defining formula, and refreshes it.
TQSuccess DefineFrame(TQLDB& store, const char* name, const char* formula);
// A kept, persistent column.
TQSuccess DefineColumn(TQFrame& frame, const char* name, ColumnType type, const char* formula);
TQFrame& FrameOf(TQLDB& store, const char* name);
TQColumn& ColumnOf(const TQFrame& frame, const char* name);

// The names of the visible columns.
Lines ReadColumnNames(const TQFrame& frame);
// Each row of the column's frame as a value's text. It fails the test where ReadCells and GetValue disagree.
Lines ReadColumn(const TQColumn& column);
// The same for each row of the visible columns, joined by "|".
Lines ReadRows(const TQFrame& frame);

std::shared_ptr<TQFunctionDictionary> CreateBuiltinFunctions();

// A store of its own, without the bus.
class TestStore {
 public:
  explicit TestStore(std::shared_ptr<TQFunctionDictionary> functions = CreateBuiltinFunctions());

  TQLDB& operator*() const { return *store_; }
  TQLDB* operator->() const { return store_.get(); }

  TQFrame& AddFrame(const char* name, const std::vector<TestColumn>& columns, const TestRows& rows = {}) {
    return test::AddFrame(*store_, name, columns, rows);
  }
  TQFrame& Frame(const char* name) const { return FrameOf(*store_, name); }
  TQColumn& Column(const char* frame, const char* name) const { return ColumnOf(Frame(frame), name); }
  // DefineFrame and DefineColumn for formulas that have to work.
  TQFrame& Derive(const char* name, const char* formula);
  TQColumn& Compute(const char* frame, const char* name, ColumnType type, const char* formula);

  // The bytes of its stream "Data".
  std::string Save() const;
  // Becomes the store that the bytes hold, or an empty one when they do not load.
  bool Load(const std::string& bytes);
  bool Reload() { return Load(Save()); }

 private:
  std::shared_ptr<TQFunctionDictionary> functions_;
  std::unique_ptr<TQLDB> store_;
};

}  // namespace tq::test
