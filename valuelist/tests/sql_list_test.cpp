// Lists with the shipped provider, and SQLite behind it.

#include <filesystem>

#include "list_fixture.h"
#include "promptvars/lov_variable.h"
#include "support/containers.h"
#include "support/mishaps.h"

namespace tq::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr widgets::ControlId kSqlField = 1001;

struct Shop : TQUniverse {
  UniverseConnectionKind GetConnectionKind() const override { return UniverseConnectionKind::Personal; }
  TQString GetName() const override { return "shop"; }
  TQString GetLongName() const override { return {}; }
  uint32_t GetUniverseId() const override { return 0; }
  uint32_t GetRevision() const override { return 0; }
  TQString GetDescription() const override { return {}; }
  bool IsStandalone() const override { return true; }
  uint32_t GetRepositoryId() const override { return 0; }
  void SetName(const TQString&) override {}
  const TQRdbmsConnect& GetConnection() const override { return connection; }
  std::span<const TQUniverseObject> GetObjects() const override { return {&city, 1}; }

  TQRdbmsConnect connection = SqliteConnection();
  TQUniverseObject city{.id = kObjectId, .sql = "SELECT city FROM cities"};
};

struct ShopDocument : TQUniverseDocument {
  bool IsStored() const override { return true; }
  void SetClient(TQBusClient*) override {}
  TQUniverse* GetUniverse() const override { return shop.get(); }
  TQContainerNodePtr GetRootNode() const override { return nullptr; }
  TQSuccess Attach(TQContainerNodePtr) override { return {}; }
  TQSuccess Read(const TQContainerNode&) override { return {}; }

  std::unique_ptr<Shop> shop = std::make_unique<Shop>();
};

class SqlList : public ListTest {
 protected:
  SqlList() {
    universes_.document = &document_;
    database_.Connect(SqliteConnection());
    Execute(database_, "CREATE TABLE cities (city TEXT, country TEXT)");
    Execute(database_, "INSERT INTO cities VALUES ('Paris', 'France'), ('Rome', 'Italy')");
  }

  void ExpectEntry(widgets::ControlId field, const std::string& offered, const std::string& typed) {
    user_.ExpectDialog([=](DialogDriver& dialog) {
      EXPECT_EQ(dialog.GetText(field), offered);
      dialog.Type(field, typed);
      dialog.ClickOk();
    });
  }

  void Renew() {
    universes_.status = UniverseStatus::Outdated;
    EXPECT_TRUE(list_->Refresh().IsSuccess());
    universes_.status = UniverseStatus::Current;
  }

  ShopDocument document_;
  TQUniverseObject& city_ = document_.shop->city;
  TQSqlSession database_{&client_};
  ScriptedUser user_;
};

TEST_F(SqlList, AnswersAPromptWithAValueFromTheDatabase) {
  TQVariableServer& server = variables_.GetServer();
  server.Add("City?",
             TQStdVariableWithLOV({"shop", 0, 0}, "Cities", kObjectId, "City", true, 0, VariableState::Counted, 0));
  user_.ExpectDialog([](DialogDriver& dialog) {
    dialog.Click(kValuesButton);
    dialog.ClickOk();
  });
  user_.ExpectDialog([](DialogDriver& dialog) {
    dialog.Select(kTable, {"Rome"});
    dialog.ClickOk();
  });

  TQString sql = "SELECT country FROM cities WHERE city = @variable('City?')";
  ASSERT_TRUE(database_.SubstitutePrompts(sql, server).IsSuccess());
  EXPECT_EQ(sql.View(), "SELECT country FROM cities WHERE city = 'Rome'");
}

TEST_F(SqlList, KeepsItsValuesAndAnswersUntilARefreshSucceeds) {
  city_.sql = "SELECT city FROM cities WHERE country = @prompt('Country?','A',,mono,free)";
  ExpectEntry(AnswerField(0), "", "France");
  EXPECT_THAT(ReadValues(), ElementsAre("Paris"));

  Execute(database_, "ALTER TABLE cities RENAME TO towns");
  ExpectEntry(AnswerField(0), "France", "Spain");
  EXPECT_FALSE(NewList().Refresh().IsSuccess());
  EXPECT_THAT(GetError(), HasSubstr("no such table: cities"));
  EXPECT_THAT(ReadValues(), ElementsAre("Paris"));

  Execute(database_, "ALTER TABLE towns RENAME TO cities");
  ExpectEntry(AnswerField(0), "France", "Italy");
  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Rome"));
}

TEST_F(SqlList, FollowsItsUniverseUntilTheUserEditsIt) {
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "Rome"));
  city_.sql = "SELECT country FROM cities";
  Renew();
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "Rome"));
  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("France", "Italy"));

  ExpectEntry(kSqlField, "SELECT country FROM cities", "SELECT 'Oslo'");
  EXPECT_TRUE(list_->EditDataProvider().IsSuccess());
  Renew();
  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Oslo"));
}

// Or a list would be renewed for ever, and never refreshed.
TEST_F(SqlList, IsNoLongerStaleOnceItIsRenewed) {
  using namespace std::chrono_literals;
  ReadValues();
  // With the user's own text, the renewal has nothing to change.
  ExpectEntry(kSqlField, "SELECT city FROM cities", "SELECT city FROM cities ORDER BY city");
  ASSERT_TRUE(list_->EditDataProvider().IsSuccess());
  std::filesystem::last_write_time(GetPath(), std::filesystem::last_write_time(GetPath()) - 72h);
  universes_.descriptor.SetFileTime(TQTime::Now() - TQBasicVornTime::kSecondsPerDay);
  Execute(database_, "DELETE FROM cities WHERE city = 'Paris'");
  EXPECT_TRUE(NewList().Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "Rome"));
  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Rome"));
}

TEST_F(SqlList, StaysWholeWhenARefreshCannotBeSaved) {
  ReadValues();
  city_.sql = "SELECT city, country FROM cities";
  Renew();
  TQSuccess refreshed;
  {
    const FileSizeLimit full(0);
    refreshed = list_->Refresh();
  }
  EXPECT_FALSE(refreshed.IsSuccess());
  EXPECT_TRUE(list_->CopyResultRows());
  EXPECT_THAT(ToLines(list_->GetValues()), ElementsAre("Paris", "Rome"));
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "Rome"));

  EXPECT_TRUE(list_->Refresh().IsSuccess());
  EXPECT_THAT(ReadValues(), ElementsAre("Paris", "France", "Rome", "Italy"));
}

TEST_F(SqlList, TellsTheUserWhyItCannotBeMade) {
  city_.sql = "SELECT nonsense";
  EXPECT_THAT(ReadValues(), ElementsAre("failed"));
  city_.id = 0;
  EXPECT_THAT(ReadValues(), ElementsAre("failed"));
  universes_.document = nullptr;
  EXPECT_THAT(ReadValues(), ElementsAre("failed"));
  EXPECT_THAT(user_.GetMessageTexts(), ElementsAre(HasSubstr("nonsense"), "The universe \"shop\" has no such object.",
                                                   "The universe \"shop\" cannot be opened."));

  EXPECT_FALSE(list_->SetDataProviderType(LovProviderType::PersonalFile).IsSuccess());
  EXPECT_THAT(GetError(), HasSubstr("Only a query"));
}

TEST_F(SqlList, RefusesADamagedQuery) {
  ReadValues();
  list_.reset();
  {
    const TQContainerNodePtr node = OpenContainer(GetPath(), ContainerMode::ReadWrite)->NodeOpenChild("LovDP");
    const std::string query = ReadStream(*node, "Query").value();
    WriteStream(*node, "Query", query.substr(0, query.size() - 1));
  }
  EXPECT_FALSE(NewList().Refresh().IsSuccess());
  EXPECT_EQ(GetError(), "The stored query is missing or damaged.");
}

}  // namespace
}  // namespace tq::test
