#include "list_fixture.h"

namespace tq::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ProviderCalls : public ScriptedListTest {
 protected:
  // A list that has its file, and a provider that has not been asked anything since.
  TQLov& OpenList(const Options& options) {
    EXPECT_TRUE(NewList(options).Load(0, 0).IsSuccess());
    provider_.log.clear();
    return *list_;
  }
  TQLov& OpenList() { return OpenList(Options()); }
};

TEST_F(ProviderCalls, ANewListDefinesItsProviderFromWhatItWasTold) {
  const struct {
    const char* class_name;
    TQLovCreation creation;
    const char* definition;
  } cases[] = {
      {"a", {}, "define DPQTC LOV_DPQT DPQTC shop 0 0 42 0 9"},
      {"b", {1, 0, 6}, "define DPQTC LOV_DPQT DPQTC shop 0 1 42 0 9"},
      {"c", {1, 5, 0}, "define DPQTC LOV_DPQT DPQTC shop 5 1 9"},
      {"d", {1, 5, 6}, "define DPQTC LOV_DPQT_READ31 DPQTC shop 5 1 6 9"},
  };
  for (const auto& [class_name, creation, definition] : cases) {
    provider_.log.clear();
    bool created = false;
    EXPECT_TRUE(NewList({.class_name = class_name, .transient_word = 9}).Open(created, creation, false).IsSuccess());
    EXPECT_TRUE(created);
    EXPECT_THAT(provider_.log, ElementsAre("create DPQTC", definition, "complete", "close"));
  }
}

TEST_F(ProviderCalls, AFailedRefreshKeepsTheAnswersAndTheValues) {
  TQStdVariable country;
  country.SetValue("France");
  provider_.variables.Add("Country", country);
  OpenList();
  provider_.rows = {{"Pisa", "Italy"}};

  provider_.failing_step = "run";
  EXPECT_EQ(list_->Refresh().GetErrorCode(), ScriptedProvider::kErrorCode);
  EXPECT_THAT(provider_.log, ElementsAre("open DPC", "run", "close"));
  EXPECT_EQ(provider_.variables.Find("Country")->GetValuesText().View(), "France");
  EXPECT_EQ(ReadValues().size(), 6u);

  provider_.failing_step.clear();
  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_EQ(provider_.variables.Find("Country")->GetValuesText().View(), "Italy");
  EXPECT_THAT(ReadValues(), ElementsAre("Pisa", "Italy"));
  EXPECT_FALSE(TQVariableServer::PopContext().IsSuccess());
}

TEST_F(ProviderCalls, AStaleListIsRenewedInsteadOfRun) {
  constexpr int32_t kDay = TQBasicVornTime::kSecondsPerDay;
  using enum UniverseStatus;
  const struct {
    UniverseStatus status;
    int32_t universe_age;
    bool is_stale;
  } cases[] = {{Local, kDay, false},  {Local, -kDay, true},   {Current, kDay, false}, {Current, -kDay, true},
               {Missing, kDay, true}, {Outdated, kDay, true}, {Unknown, -kDay, false}};
  for (const auto& [status, universe_age, is_stale] : cases) {
    universes_.status = status;
    universes_.descriptor.SetFileTime(TQTime::Now() - universe_age);
    EXPECT_TRUE(OpenList().Refresh().IsSuccess());
    EXPECT_EQ(provider_.log,
              is_stale ? Lines({"open DPQTC", "renew DPQTC LOV_DPQT", "close"}) : Lines({"open DPC", "run", "close"}));
  }
}

TEST_F(ProviderCalls, AFailedRenewalIsReportedAndNotSaved) {
  universes_.status = UniverseStatus::Outdated;
  OpenList({.transient_word = 9});
  const std::string saved = ReadFile(GetPath());
  for (const char* step : {"open", "renew", "close"}) {
    provider_.failing_step = step;
    EXPECT_EQ(list_->Refresh().GetErrorCode(), ScriptedProvider::kErrorCode) << step;
  }
  EXPECT_THAT(provider_.log, Contains("renew DPQTC LOV_DPQT DPQTC shop 0 0 0 0 9"));
  list_.reset();
  EXPECT_TRUE(ReadFile(GetPath()) == saved);
}

TEST_F(ProviderCalls, EditingDefinesTheProviderAgain) {
  EXPECT_TRUE(NewList().EditDataProvider().IsSuccess());
  EXPECT_THAT(provider_.log,
              ElementsAre("create DPQTC", "define DPQTC LOV_DPQT DPQTC shop 0 1 42 0 0", "complete", "close"));

  EXPECT_TRUE(OpenList().EditDataProvider().IsSuccess());
  EXPECT_THAT(provider_.log,
              ElementsAre("open DPC", "editor", "take over", "close", "open DPQTC", "edited DPQTC WIZ_DP", "close"));
  EXPECT_TRUE(OpenList({.transient_word = 9}).EditDataProvider().IsSuccess());
  EXPECT_THAT(provider_.log, Contains("edited DPQTC LOV_DPQT DPQTC shop 0 1 42 0 9"));

  ASSERT_TRUE(list_->SetDataProviderType(LovProviderType::PersonalFile).IsSuccess());
  EXPECT_TRUE(list_->EditDataProvider().IsSuccess());
  EXPECT_THAT(provider_.log, Contains("define DPASCC LOV_DPP 0"));
  EXPECT_THAT(provider_.log, Contains("edited DPQTC LOV_DPP 0"));
}

TEST_F(ProviderCalls, EditingTakesTheRightAndAListThatMayChange) {
  const struct {
    int32_t application;
    bool has_list;
    uint32_t withheld_right;
    bool may_edit;
  } cases[] = {{1, true, 21, false},  {1, true, 126, true}, {6, true, 21, true},
               {6, true, 126, false}, {1, false, 0, false}, {3, false, 0, true}};
  for (const auto& [application, has_list, withheld_right, may_edit] : cases) {
    client_.SetApplicationId(application);
    context_.rights = {{withheld_right, UserRight::Disabled}};
    EXPECT_EQ(NewList({.has_list = has_list}).EditDataProvider().IsSuccess(), may_edit) << application;
  }
}

TEST_F(ProviderCalls, RowsWithoutTheirLastColumnAreLeftOut) {
  provider_.rows = {{"Paris", "France"}, {"Atlantis", TQValue()}, {TQValue(), "Italy"}};
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "France", "", "Italy"));
  EXPECT_THAT(ToLines(list_->GetColumnNames()), ElementsAre("City", "Country"));

  provider_.columns.push_back("not in the frame");
  EXPECT_FALSE(list_->CopyResultRows());
  EXPECT_EQ(list_->GetColumnNames().GetSize(), 2);

  provider_.columns.clear();
  EXPECT_TRUE(list_->CopyResultRows());
  EXPECT_THAT(ToLines(list_->GetValues()), IsEmpty());
}

TEST_F(ProviderCalls, PurgingEmptiesTheSavedList) {
  EXPECT_TRUE(OpenList().Purge().IsSuccess());
  EXPECT_THAT(ReadValues(), IsEmpty());
}

}  // namespace
}  // namespace tq::test
