// What a host can do with nothing but the public headers.

#include <gmock/gmock.h>

#include <array>

#include "containerstore/container.h"
#include "cubestore/domain.h"
#include "cubestore/node.h"
#include "support/test_store.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

class Interface : public testing::Test {
 protected:
  // The container is in memory and dropped at once; only the success of saving counts.
  bool Saves() const { return store_->SaveToContainer(*ContainerOpenInMemory()).IsSuccess(); }

  TestStore store_;
  TQFrame& frame_ =
      store_.AddFrame("F", {{"row", ColumnType::ULong}, {"city", ColumnType::String, StorageKind::Indexed}},
                      {{2, "Rome"}, {0, "Lyon"}, {1, "Oslo"}});
  TQColumn& row_ = ColumnOf(frame_, "row");
  TQColumn& city_ = ColumnOf(frame_, "city");
};

TEST_F(Interface, BuildsAViewOfTheDocumentsOwnColumns) {
  TQColumn& view = ColumnOf(store_.AddFrame("V", {{"v", ColumnType::String, StorageKind::OnTheFly}}), "v");
  store_.Frame("V").SetRowCount(3);
  ASSERT_TRUE(view.SetBaseColumn(&city_).IsSuccess());
  // The view reads "city" at the row that "row" gives: 2, 0 and 1 lead to Oslo, Rome and Lyon.
  ASSERT_TRUE(view.SetIndexChain(std::array{&row_}).IsSuccess());

  TestStore other;
  TQColumn& foreign = ColumnOf(other.AddFrame("F", {{"n"}}), "n");
  EXPECT_FALSE(view.SetBaseColumn(&foreign).IsSuccess());
  EXPECT_FALSE(view.SetIndexChain(std::array{&row_, &foreign}).IsSuccess());
  EXPECT_FALSE(view.AsNode().AddDependency(foreign.AsNode()).IsSuccess());
  // "row" stores its own cells, so it can't be given a base.
  EXPECT_FALSE(row_.SetBaseColumn(&city_).IsSuccess());

  TQColumn* base = nullptr;
  std::vector<TQColumn*> chain;
  view.GetBaseColumn(base);
  view.GetIndexChain(chain);
  // The refused calls must have left the base and the chain as they were.
  EXPECT_EQ(base, &city_);
  EXPECT_THAT(chain, ElementsAre(&row_));
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadRows(store_.Frame("V")), ElementsAre("Oslo", "Rome", "Lyon"));
}

TEST_F(Interface, SavesAnIndexedColumnOnlyWhileItsDomainFitsIt) {
  TQDomain* codes = nullptr;
  EXPECT_FALSE(store_->FindDomain("codes", codes).IsSuccess());
  ASSERT_TRUE(store_->GetOrCreateDomain("codes", codes).IsSuccess());
  // The three cells refer to entries 0, 1 and 2, and "codes" has none yet, so the column can't be
  // saved.
  city_.SetDomainName("codes");
  EXPECT_FALSE(Saves());

  codes->FindOrAdd("I");
  codes->FindOrAdd("F");
  ASSERT_TRUE(city_.SetDomain(codes).IsSuccess());
  // Setting a domain keeps the entry numbers and changes only what they mean. Entry 2 is still
  // missing, which spoils the third cell and the saving.
  EXPECT_THAT(ReadColumn(city_), ElementsAre("I", "F", "#INVALID"));
  EXPECT_FALSE(Saves());

  codes->FindOrAdd("N");
  // Possible now that the column uses "codes"; the reload shows that nothing still needs the old
  // domain.
  EXPECT_TRUE(store_->DeleteDomain("city").IsSuccess());
  ASSERT_TRUE(store_.Reload());
  EXPECT_THAT(ReadColumn(store_.Column("F", "city")), ElementsAre("I", "F", "N"));
}

TEST_F(Interface, LinksNodesByHand) {
  TQFrameView* view = nullptr;
  store_->CreateFrameView("view", &frame_, view);
  TQFrame& reader = store_.AddFrame("R", {});
  for (TQNode* source : {&frame_.AsNode(), &view->AsNode()})
    EXPECT_TRUE(source->AddDependant(reader.AsNode()).IsSuccess());
  ASSERT_TRUE(store_.Reload());

  // Looked up again because frame_ was obtained before the reload.
  const TQWeakPtr<TQNode> source = &store_.Frame("F").AsNode();
  store_->DeleteFrame("F");
  EXPECT_FALSE(store_.Frame("R").IsValid());
  // The deleted frame's node lives on as long as a dependant is linked to it. Removing the last
  // one ends it, which the weak pointer shows by becoming null.
  ASSERT_TRUE(source);
  source->RemoveDependant(store_.Frame("R").AsNode());
  EXPECT_FALSE(source);
}

TEST_F(Interface, RemovesWhatWasRenamedAndNotItsNewNamesake) {
  store_.Compute("F", "reader", ColumnType::Long, "F/row[]");
  // Two columns are now called "city". Removal by object must take this one, where a search by
  // name could take the other.
  row_.AsNode().SetName("city");
  EXPECT_TRUE(frame_.RemoveColumnObject(&row_).IsSuccess());
  EXPECT_FALSE(frame_.RemoveColumn("row").IsSuccess());
  EXPECT_TRUE(DefineColumn(frame_, "row", ColumnType::String, "F/city[]").IsSuccess());
  EXPECT_THAT(ReadColumnNames(frame_), ElementsAre("city", "reader", "row"));

  TQFrameView* view = nullptr;
  for (const char* name : {"first", "second"}) store_->CreateFrameView(name, &frame_, view);
  // After the loop "view" is the second one, so deleting it must leave the original "first".
  view->AsNode().SetName("first");
  EXPECT_TRUE(store_->DeleteFrameViewObject(view).IsSuccess());
  EXPECT_TRUE(store_->HasFrameView("first").IsSuccess());
  EXPECT_FALSE(store_->HasFrameView("second").IsSuccess());
}

TEST_F(Interface, GivesAColumnAFormulaCreatedByName) {
  auto* formula = dynamic_cast<TQFormula*>(TQClassRecord::Find("_TQFormula")->CreateObject());
  TQColumn& column = store_.Compute("F", "next", ColumnType::Long, "F/row[]");
  // A formula that no column owns can be given to one that already has a formula. The text follows
  // afterwards, and the cells become 2 + 1, 0 + 1 and 1 + 1.
  ASSERT_TRUE(column.SetFormula(formula).IsSuccess());
  ASSERT_TRUE(formula->SetText("ADD(F/row[],1)").IsSuccess());
  EXPECT_THAT(ReadColumn(column), ElementsAre("3", "1", "2"));
}

}  // namespace
}  // namespace tq::test
