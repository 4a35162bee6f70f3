// Formulas as the host defines them in a store.

#include "frames.h"

#include <gmock/gmock.h>

#include "command_error.h"
#include "support/test_store.h"

namespace tq::test {
namespace {

using host::ComputedColumn;
using host::FormulaOrigin;
using testing::ElementsAre;

// The store passes over the last ")", which a user would not write on purpose, but which an older document may hold.
TEST(ComputedColumn, WithTextAfterItsEndIsRefusedUnlessADocumentHoldsIt) {
  TestStore store;
  store.AddFrame("sales", {{"quantity"}}, {{4}, {9}});
  const ComputedColumn column{"next", ColumnType::Long, "ADD(sales/quantity[],1))"};

  EXPECT_THROW(host::DefineColumn(*store, "sales", column), host::CommandError);
  host::DefineColumn(*store, "sales", column, FormulaOrigin::Stored);
  EXPECT_THAT(ReadColumn(store.Column("sales", "next")), ElementsAre("5", "10"));
}

}  // namespace
}  // namespace tq::test
