/*
 * Checks when nodes of the dependency graph are kept, invalidated and freed. The store tests
 * delete something that is still read, look at what can be read afterwards, and in several cases
 * drop the last reader and count the nodes that remain.
 */
#include <string>

#include "core_fixture.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DependencyNode, RefusesACycleButNotADiamond) {
  TQDependencyNode top, left, right, bottom;
  for (TQDependencyNode* middle : {&left, &right}) {
    top.AddDependency(*middle);
    bottom.AddDependant(*middle);
  }
  // Top already depends on left and right, and both depend on bottom. The first two calls would
  // close a cycle and must change nothing; the third repeats a link and must not list left twice.
  bottom.AddDependency(top);
  top.AddDependency(top);
  top.AddDependency(left);
  EXPECT_THAT(top.GetDependencies(), ElementsAre(&left, &right));
  EXPECT_THAT(bottom.GetDependants(), ElementsAre(&left, &right));
  EXPECT_THAT(bottom.GetDependencies(), IsEmpty());
}

using Lifetime = CoreTest;

TEST_F(Lifetime, ARemovedColumnLivesAsLongAsItIsRead) {
  _TQColumn& reader = Compute("reader", "F/a[]");
  const TQWeakPtr<_TQColumn> removed = &Column("F", "a");
  Frame("F").RemoveColumn("a");
  // The second field is reader, which still gives 3, 1 and 2 from the column that the frame no
  // longer has.
  EXPECT_THAT(ReadRows(Frame("F")), ElementsAre("x|3", "y|1", "z|2"));
  EXPECT_FALSE(reader.IsValid());

  EXPECT_FALSE(reader.Refresh());
  EXPECT_FALSE(removed);
}

TEST_F(Lifetime, ADeletedFrameLivesAsLongAsOneIsDerivedFromIt) {
  Compute("line", "GET_LINE_NUMBER(F)");
  store_.Derive("S", "SORT(F,'A',F/a)");
  EXPECT_TRUE(store_->DeleteFrame("F"));
  EXPECT_FALSE(Frame("S").IsValid());
  ASSERT_TRUE(store_.Reload());
  EXPECT_FALSE(Document().FindFrame("F"));
  // F can no longer be found by name, yet it must survive the reload for S to have rows at all.
  EXPECT_THAT(ReadRows(Frame("S")), ElementsAre("1|y|0", "2|z|0", "3|x|0"));

  store_->DeleteFrame("S");
  EXPECT_EQ(CountNodes(), 0);
}

TEST_F(Lifetime, APathThatMakesNoLinkReadsAnErrorOnceItsColumnIsGone) {
  store_.AddFrame("G", {{"n"}}, {{7}, {8}, {9}});
  _TQColumn& reader = Compute("reader", "GET_LINE_NUMBER(G)");
  // The new path names no frame but still reads n of G, so deleting G has to show up without a
  // link to announce it.
  EXPECT_TRUE(reader.GetFormula()->SetText("/n[]"));
  EXPECT_THAT(ReadColumn(reader), ElementsAre("7", "8", "9"));
  store_->DeleteFrame("G");
  EXPECT_THAT(ReadColumn(reader), testing::Each("#INVALID"));
  EXPECT_FALSE(reader.GetFormula()->Recompile());
}

TEST_F(Lifetime, ALongChainIsInvalidatedAndDeletedWithoutRecursion) {
  constexpr int kLength = 50000;
  // Counted before the chain and "last" exist, so that the final comparison shows a single node
  // left over from either.
  const size_t nodes = CountNodes();
  std::vector<_TQFrame*> chain = {&Frame("F")};
  for (int i = 0; i < kLength; ++i) {
    _TQFrame& next = chain[0]->CreateTemporary("link");
    next.AddDependency(*chain.back());
    chain.push_back(&next);
  }
  chain[0]->Invalidate();
  EXPECT_FALSE(chain.back()->IsValid());
  store_.AddFrame("last", {});
  Frame("last").AddDependency(*chain.back());
  // Starts at 1 because chain[0] is the store's own F. From here on the links stay only because
  // "last" depends on the end of the chain.
  for (int i = 1; i <= kLength; ++i) chain[i]->Retire();

  EXPECT_ANY_THROW(store_.Save());  // too deep to be read back
  store_->DeleteFrame("last");
  EXPECT_EQ(CountNodes(), nodes);
}

TEST_F(Lifetime, TheCurrentDocumentIsForgottenWhenItGoes) {
  {
    const TestStore other;
    other.Save();
    EXPECT_EQ(GetCurrentLDB(), &*other);
    EXPECT_FALSE(other->ReleaseFrame(&Frame("F")));
  }
  // The current document becomes null; it does not fall back to the fixture's store, which still
  // exists.
  EXPECT_EQ(GetCurrentLDB(), nullptr);
}

}  // namespace
}  // namespace tq::test
