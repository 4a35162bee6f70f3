/*
 * Gives tests access to the internal classes behind the public interfaces, by casting what the
 * store hands out. The casts are unchecked and rely on the store creating exactly these classes.
 */
#pragma once

#include <gmock/gmock.h>

#include "columns/on_the_fly_column.h"
#include "formulas/formula_object.h"
#include "store/document.h"
#include "support/started_formats.h"
#include "support/test_store.h"
#include "support/values.h"

namespace tq::test {

// A store with the built-in functions and one small frame, seen from the inside.
class CoreTest : public testing::Test {
 protected:
  // Column "a" is unsorted and differs from the row numbers, so mixing up rows, values or sort
  // order shows.
  CoreTest() { store_.AddFrame("F", {{"a"}, {"s", ColumnType::String}}, {{3, "x"}, {1, "y"}, {2, "z"}}); }

  _TQLDB& Document() { return static_cast<_TQLDB&>(*store_); }
  _TQFrame& Frame(const char* name) { return static_cast<_TQFrame&>(store_.Frame(name)); }
  _TQColumn& Column(const char* frame, const char* name) { return static_cast<_TQColumn&>(store_.Column(frame, name)); }
  _TQColumn& Compute(const char* name, const char* formula, ColumnType type = ColumnType::Long) {
    return static_cast<_TQColumn&>(store_.Compute("F", name, type, formula));
  }
  size_t CountNodes() { return Document().GetNodes().GetCount(); }

  // Declared before the store, so the formats are started first and end last.
  StartedFormats formats_;
  TestStore store_;
};

}  // namespace tq::test
