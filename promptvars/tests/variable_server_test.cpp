/*
 * Checks servers that form a chain, in which a search goes from a server to its parent and at last
 * to the process server. The fixture links child_ to parent_, with process_ behind them, and the
 * tests look at the chain from different ends. Some operations reach along all of it, others stop
 * at the server they were called on or at its parent, and the expected names and values show
 * which.
 */
#include "promptvars/variable_server.h"

#include "support/opened_variables.h"
#include "support/started_base.h"
#include "variables.h"

namespace tq::test {
namespace {

class VariableServer : public testing::Test {
 protected:
  // Add refuses a name that the chain has, so the child must come first.
  void DefineInBoth(const char* name) {
    Define(child_, name, {"child"});
    Define(parent_, name, {"parent"});
  }

  // The order counts: variables_ needs the started base, process_ refers to a server that
  // variables_ opens, and child_ points to parent_. Destruction runs the other way round.
  StartedBase base_;
  OpenedVariables variables_;
  TQVariableServer& process_ = variables_.GetServer();
  TQVariableServer parent_;
  TQVariableServer child_{&parent_};
};

TEST_F(VariableServer, FindsAddsAndRemovesAlongTheChain) {
  Define(parent_, " A ", {"1"});
  Define(process_, "B", {"2"});
  EXPECT_EQ(child_.Find("A")->GetName().View(), "A");
  EXPECT_EQ(ValuesOf(child_, " B "), Texts{"2"});
  EXPECT_EQ(child_.Find("a"), nullptr);
  EXPECT_EQ(process_.Find("A"), nullptr);
  // The name is taken by the process server at the far end, which is enough to refuse it here.
  EXPECT_FALSE(child_.Add("B", TQStdVariable()).IsSuccess());

  EXPECT_FALSE(parent_.Remove(" A ").IsSuccess());
  EXPECT_TRUE(child_.Remove(" A ").IsSuccess());
  EXPECT_TRUE(child_.Remove("B").IsSuccess());
  EXPECT_EQ(NamesIn(child_), Texts());
}

TEST_F(VariableServer, VisitsEachServerOfACircularChainOnce) {
  Define(child_, "A");
  Define(parent_, "B");
  TQVariableServer middle(&parent_);
  Define(middle, "C");
  // Now the parent leads back to the child. A search for an absent name would go round forever if
  // it did not notice a server it has already visited.
  TQVariableServer::SetProcessServer(&child_);
  EXPECT_EQ(child_.Find("absent"), nullptr);
  EXPECT_FALSE(child_.Remove("absent").IsSuccess());
  EXPECT_EQ(NamesIn(middle), (Texts{"A", "B", "C"}));
}

TEST_F(VariableServer, MergesNamesInByteOrder) {
  DefineInBoth("b");
  Define(process_, "Z");
  Define(child_, "a", {"1", "2"}, VariableType::Number);
  Define(child_, "locked").SetState(VariableState::Locked);

  TQListTQString names;
  // The names are sorted in among those already in the list, so aa lands between a and b. Capitals
  // go before small letters, and a name held by two servers appears twice.
  names.AddTail("aa");
  child_.GetNames(names);
  EXPECT_EQ(TextsOf(names), (Texts{"Z", "a", "aa", "b", "b"}));
  TQListTQString unanswered;
  child_.CollectUnanswered(unanswered);
  EXPECT_EQ(TextsOf(unanswered), Texts{"Z"});
  TQListTQString values;
  child_.GetFormattedValues(values, nullptr);
  // Values follow the order of the names. Both entries for b show the child's value because it is
  // the nearest one, and the locked variable is left out.
  EXPECT_EQ(TextsOf(values), (Texts{"", "(1,2)", "'child'", "'child'"}));
}

TEST_F(VariableServer, RemovesWhatNoTextUses) {
  Define(child_, "plain").SetState(VariableState::Plain);
  Define(child_, "locked").SetState(VariableState::Locked);
  Define(child_, "unused");
  Define(process_, "once").SetUseCount(1);
  Define(parent_, "twice").SetUseCount(2);
  // Takes one use from each along the chain: once drops to 0 and is removed, while twice keeps 1
  // and stays. A lock protects a variable even without uses.
  child_.ReleaseAll();
  child_.RemoveUnused();
  EXPECT_EQ(NamesIn(child_), (Texts{"locked", "twice"}));
}

TEST_F(VariableServer, ForgetsAnswersOnlyInItself) {
  DefineInBoth("A");
  // Values are cleared in the parent too, but there they become the next answer, while false keeps
  // none from the child's.
  child_.ClearAllValues(false);
  EXPECT_EQ(child_.Find("A")->GetAnswer().View(), "");
  EXPECT_EQ(parent_.Find("A")->GetAnswer().View(), "parent");
  EXPECT_FALSE(parent_.Find("A")->HasValues());
}

TEST_F(VariableServer, MovesUnlockedVariablesToTheParent) {
  DefineInBoth("A");
  Define(child_, "B");
  Define(child_, "locked").SetState(VariableState::Locked);
  // The parent already has an A and keeps its own, so the child's is dropped. The second call
  // moves nothing, since parent_ was given no parent and the process server does not count as one.
  child_.MoveToParent();
  parent_.MoveToParent();
  EXPECT_EQ(NamesIn(child_), (Texts{"A", "B", "locked"}));
  EXPECT_EQ(NamesIn(parent_), (Texts{"A", "B"}));
  EXPECT_EQ(NamesIn(process_), Texts());
  EXPECT_EQ(ValuesOf(child_, "A"), Texts{"parent"});
}

TEST_F(VariableServer, RemovesShadowedVariablesOnlyBelowAParent) {
  DefineInBoth("A");
  Define(process_, "A", {"process"});
  // The child gives up its A because its parent has one. The parent keeps its A although the
  // process server has one too.
  child_.RemoveShadowed();
  EXPECT_EQ(NamesIn(child_), (Texts{"A", "A"}));
  EXPECT_EQ(ValuesOf(child_, "A"), Texts{"parent"});
}

TEST_F(VariableServer, CopiesDeeplyAndSurvivesSelfAssignment) {
  Define(parent_, "A");
  Define(child_, "B", {"1"});
  TQVariableServer copy;
  Define(copy, "old");
  copy = child_;
  // An assignment that emptied its target before reading the source would lose everything here.
  copy = *&copy;
  child_.Find("B")->SetValue("2");
  // A is visible because the copy takes over the link to the parent. B is the copy's own, so the
  // later change in the child does not reach it.
  EXPECT_EQ(NamesIn(copy), (Texts{"A", "B"}));
  EXPECT_EQ(ValuesOf(copy, "B"), Texts{"1"});
}

}  // namespace
}  // namespace tq::test
