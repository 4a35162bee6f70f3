/*
 * Checks single variables without the collecting and substituting of a server: how values are
 * split, cleared, locked, cloned and compared, and how the derived classes restrict or fetch them.
 * The variables that show a choice or run a script reach their service through the bus. A
 * FakeAgent or FakeScripter therefore answers the first message by handing over the object on
 * which the variable then makes its calls. Both must be created while a StartedApplication lives.
 */
#include "promptvars/variable.h"

#include "agentbus/message.h"
#include "corekit/array.h"
#include "corekit/directory.h"
#include "promptvars/list_variable.h"
#include "promptvars/lov_client.h"
#include "promptvars/lov_message.h"
#include "promptvars/lov_variable.h"
#include "promptvars/script_variable.h"
#include "support/fake_scripter.h"
#include "support/opened_variables.h"
#include "support/started_application.h"
#include "variables.h"

namespace tq::test {
namespace {

using testing::_;
using testing::Return;

TEST(Variable, SplitsAndJoinsItsValues) {
  TQStdVariable variable;
  // A variable with a single value takes the first part and ignores the rest, and it has no room
  // for another value afterwards.
  variable.SetValuesText("a ;\tb");
  EXPECT_EQ(ValuesOf(variable), Texts{"a"});
  EXPECT_FALSE(variable.AddValue("b").IsSuccess());

  variable.SetMultiValue(true);
  // The text is added to the values already there. Blanks go only on the sides that face a
  // semicolon, so " b c " loses its last space and " d " its first, while the tab between two
  // semicolons becomes an empty value.
  variable.SetValuesText(" b c ;\t; d ");
  variable.SetValuesText("");
  EXPECT_EQ(variable.GetValuesText().View(), "a; b c;;d ");
}

TEST(Variable, KeepsItsValuesAsTheNextAnswerOnRequest) {
  TQStdVariable variable = MakeVariable({"a", "b"});
  variable.ClearValues(true);
  // There are no values left to keep, and the answer a;b must not be overwritten by nothing.
  variable.ClearValues(true);
  variable.AddValue("c");
  // With false the c is dropped and the earlier answer stays as it was.
  variable.ClearValues(false);
  EXPECT_FALSE(variable.HasValues());
  EXPECT_EQ(variable.GetAnswer().View(), "a;b");

  variable.AddValue("d");
  // The argument may refer into the very list that is being replaced, so its text must be taken
  // before the list is emptied.
  variable.SetValue(variable.GetValues().GetHead());
  EXPECT_EQ(ValuesOf(variable), Texts{"d"});
}

TEST(Variable, OnceLockedYieldsOnlyToForce) {
  TQStdVariable variable = MakeVariable({"a", "b"});
  variable.SetState(VariableState::Locked);
  // The lock is final. If this call had any effect, the lines below would clear and change the
  // values.
  variable.SetState(VariableState::Counted);
  variable.ClearValues(true);
  EXPECT_FALSE(variable.SetValue("c").IsSuccess());
  EXPECT_EQ(ValuesOf(variable), (Texts{"a", "b"}));
  // The result is 1 although nothing was counted, so it must not be taken for the stored number of
  // uses.
  EXPECT_EQ(variable.AddRef(), 1);
  EXPECT_EQ(variable.GetUseCount(), 0);

  EXPECT_TRUE(variable.ForceSetValue("c").IsSuccess());
  EXPECT_EQ(ValuesOf(variable), Texts{"c"});
}

TEST(Variable, ClonesEverythingButAssignsAndComparesTheDefinition) {
  TQStdVariableWithList original;
  original.SetName("Day");
  original.SetDatePattern("yyyy");
  original.AddListValue("a");
  original.AddValue("a");
  original.AddRef();

  // The clone belongs to the caller. It keeps the derived class and its list, without which it
  // would not equal the original.
  const std::unique_ptr<TQStdVariable> clone(original.Clone());
  EXPECT_TRUE(*clone == original);
  EXPECT_EQ(clone->GetDatePattern().View(), "yyyy");
  EXPECT_EQ(clone->GetUseCount(), 1);
  EXPECT_EQ(ValuesOf(*clone), Texts{"a"});

  TQStdVariableWithList assigned;
  assigned = original;
  EXPECT_TRUE(assigned == original);
  // Assignment carries the definition over but leaves the values behind.
  EXPECT_FALSE(assigned.HasValues());
  assigned.AddListValue("b");
  EXPECT_FALSE(assigned == original);

  TQStdVariable plain;
  plain = original;
  EXPECT_EQ(plain.GetName().View(), "Day");
  // The base class takes only what it has room for. Without the list the two are different
  // variables, even under the same name.
  EXPECT_FALSE(plain == original);
}

TEST(ListVariable, TakesOnlyTheRefusedPartsOutOfItsAnswer) {
  // Parts are compared whole, in exact case and as plain text: B goes although AB contains it, ab
  // is refused, and .* matches nothing. Where a part is taken out, the blanks around its
  // neighbours stay.
  const struct {
    const char* answer;
    const char* kept;
  } cases[] = {{"AB;B;C", "AB;C"}, {"AB ; C", "AB ; C"}, {"AB ; x;C;.*", "AB ; C"},
               {"x;y;C", "C"},     {"ab", ""},           {"", ""}};
  for (const auto& [answer, kept] : cases) {
    TQStdVariableWithList variable;
    variable.AddListValue("AB");
    variable.AddListValue("C");
    variable.GetAnswer() = answer;
    // The check succeeds only if nothing had to be removed, so an empty answer passes.
    EXPECT_EQ(variable.CheckValues().IsSuccess(), std::string_view(answer) == kept) << answer;
    EXPECT_EQ(variable.GetAnswer().View(), kept);
  }
}

// Covers the whole interface, as an abstract class requires. The test wraps it in a StrictMock, so
// a call other than the expected Setup and Display fails.
class MockLov : public TQLovClient {
 public:
  MOCK_METHOD(TQSuccess, Setup,
              (const TQUniverseIdentifier&, uint32_t, const TQString&, const TQString&, int32_t, bool, intptr_t,
               int32_t),
              (override));
  MOCK_METHOD(TQSuccess, Load, (intptr_t, intptr_t), (override));
  MOCK_METHOD(TQSuccess, Refresh, (), (override));
  MOCK_METHOD(TQSuccess, Purge, (), (override));
  MOCK_METHOD(TQSuccess, EditDataProvider, (), (override));
  MOCK_METHOD(TQSuccess, Display, (TQArrayTQString&, widgets::Window*, widgets::Window*, LovSelection), (override));
  MOCK_METHOD(LovProviderType, GetDataProviderType, (), (override));
  MOCK_METHOD(TQSuccess, SetDataProviderType, (LovProviderType), (override));
  MOCK_METHOD(const TQString&, GetObjectName, (), (const, override));
  MOCK_METHOD(const TQArrayTQString&, GetValues, (), (const, override));
  MOCK_METHOD(const TQArrayTQString&, GetColumnNames, (), (const, override));
  MOCK_METHOD(bool, CopyResultRows, (), (override));
};

TEST(LovVariable, TakesOnlyAConfirmedChoiceAndAlwaysGivesTheListBack) {
  const StartedApplication application;
  const TQUniverseIdentifier universe("sales", 1, 2);
  const struct {
    bool multi_value, accepts_setup, confirms;
    // The first case shows that a chosen a;b stays one value and is not split. In the third a
    // confirmed but empty choice leaves the old value alone, and in the last two the choice is not
    // confirmed or not offered.
    Texts chosen, values;
  } cases[] = {{true, true, true, {"a;b", "c"}, {"a;b", "c"}},
               {false, true, true, {"a"}, {"a"}},
               {false, true, true, {}, {"old"}},
               {false, true, false, {"a"}, {"old"}},
               {false, false, true, {"a"}, {"old"}}};
  for (const auto& each : cases) {
    testing::StrictMock<MockLov> lov;
    FakeAgent agent(kTQLovAgent, [&](TQBusMessage& message) {
      auto& request = dynamic_cast<TQLovMessage&>(message);
      // Only Create hands the object over. The release that follows must bring the same pointer
      // back.
      if (request.GetCommand() == BusCommand::Create) request.SetLov(&lov);
      EXPECT_EQ(request.GetLov(), &lov);
      EXPECT_EQ(request.GetClient(), application.GetClient());
      return TQSuccess::Ok();
    });
    EXPECT_CALL(lov, Setup(universe, 7, TQString("Clients"), TQString("Name"), 8, true, 9, 0))
        .WillOnce(Return(TQSuccess::If(each.accepts_setup)));
    // The bool serves as the number of calls: after a refused Setup it is 0, so nothing may be
    // displayed.
    EXPECT_CALL(lov, Display(_, nullptr, nullptr, each.multi_value ? LovSelection::Multiple : LovSelection::Single))
        .Times(each.accepts_setup)
        .WillRepeatedly([&](TQArrayTQString& chosen, auto...) {
          for (const std::string& value : each.chosen) chosen.Add(TQString(value));
          return TQSuccess::If(each.confirms);
        });

    TQStdVariableWithLOV variable(universe, "Clients", 7, "Name", true, 8, VariableState::Counted, 9);
    variable.SetMultiValue(each.multi_value);
    variable.AddValue("old");
    variable.Ask(application.GetClient());
    EXPECT_EQ(ValuesOf(variable), each.values);
    // The release must come in all cases, also after a refused Setup or a choice that was not
    // confirmed.
    EXPECT_EQ(agent.received, (std::vector{BusCommand::Create, BusCommand::Release}));
  }
}

TEST(ScriptVariable, KeepsAskingForTheServiceUntilThereIsOne) {
  const StartedApplication application;
  const OpenedVariables variables;
  TQScriptVariable variable("Today", "today", VariableState::Counted);
  // No agent is on the bus yet. This failure must not be remembered, or the next call would not
  // look for the service again.
  EXPECT_FALSE(variable.Evaluate(nullptr).IsSuccess());

  FakeScripter scripter;
  EXPECT_TRUE(variable.Evaluate(nullptr).IsSuccess());
  scripter.script = [] { return 1; };
  EXPECT_FALSE(variable.Evaluate(nullptr).IsSuccess());
  // Two scripts were run but the service was opened once, since a variable that has found it does
  // not ask again.
  EXPECT_EQ(scripter.agent.received.size(), 1U);
  const std::string folder(TQGetDirectoryPath(DirectoryId::Scripts)->View());
  EXPECT_THAT(scripter.paths, testing::Each(testing::StartsWith(folder + "/today.")));
}

TEST(ScriptVariable, RunsNothingOutsideTheScriptsDirectory) {
  const StartedApplication application;
  const OpenedVariables variables;
  FakeScripter scripter;
  // Both separators are tried, at the start of the name and in steps upwards.
  for (const char* name : {"../evil", "a\\..\\..\\evil", "/tmp/evil", "\\tmp\\evil"}) {
    EXPECT_FALSE(TQScriptVariable("x", name, VariableState::Counted).Evaluate(nullptr).IsSuccess()) << name;
  }
  // The fake reports success for whatever it runs, so the failures above come from the variable,
  // which must refuse before the service sees a path.
  EXPECT_EQ(scripter.paths, Texts());
}

}  // namespace
}  // namespace tq::test
