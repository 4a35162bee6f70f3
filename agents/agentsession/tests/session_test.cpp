#include <gmock/gmock.h>

#include "agentbus/bus.h"
#include "agentbus/bus_error.h"
#include "agentbus/procedure_manager.h"
#include "agentbus/repository_cache.h"
#include "agentbus/session_messages.h"
#include "agentbus/universe_manager.h"
#include "agentbus/user_session.h"
#include "cfgregistry/configuration.h"
#include "corekit/language.h"
#include "repodefs/rdbms_connect.h"
#include "repodefs/repository_record.h"
#include "support/fake_agent.h"
#include "support/fake_universe_manager.h"
#include "support/opened_variables.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

using Steps = std::vector<std::string>;

struct User : TQUserSession {
  uint32_t GetUserId() const override { return 7; }
  TQString GetUserName() const override { return name; }
  TQString GetPassword() const override { return "s\xE9same"; }
  SessionKind GetKind() const override { return kind; }
  UserRight GetConnectionKind(uint32_t) const override { return UserRight::Unrestricted; }
  intptr_t Reserved7() override { return 1; }

  TQSuccess ListConnections(TQRdbmsConnectList& list, FetchPurpose purpose) override {
    EXPECT_EQ(purpose, FetchPurpose::LookUp);
    if (!is_reachable) return TQSuccess::Failure(5);
    list.Add(&connection);
    ++lent;
    return TQSuccess::Ok();
  }
  TQSuccess ReleaseConnections(TQRdbmsConnectList&) override { return TQSuccess::If(lent-- > 0); }

  TQSuccess LoadRecord(TQRepositoryRecord& record, int32_t, FetchPurpose purpose) override {
    EXPECT_EQ(purpose, FetchPurpose::Use);
    record.SetValue1(record.GetId() + 1);
    return TQSuccess::If(is_reachable);
  }
  TQSuccess ReleaseRecord(TQRepositoryRecord& record) override {
    record.SetId(0);
    return TQSuccess::Ok();
  }

  TQString name = "ann";
  SessionKind kind = SessionKind::Online;
  bool is_reachable = true;
  int lent = 0;
  TQRdbmsConnect connection{42, "sales", "SQLite", "ODBC", "DSN=sales", "p", 3};
};

// Every call that the agent makes, and the user context of the last one to a manager.
struct Log {
  void Note(const std::string& step, const TQBusClient* client) {
    steps.push_back(step);
    context = client->GetWord2();
  }

  Steps steps;
  const TQUserContext* context = nullptr;
};

struct Universes : FakeUniverseManager {
  explicit Universes(Log& shared) : log(shared) {}
  void SetUp(TQBusClient* client) override { log.Note("universes up", client); }
  void Clear(TQBusClient* client) override { log.Note("universes down", client); }

  Log& log;
};

struct Procedures : TQProcedureManagerClient {
  explicit Procedures(Log& shared) : log(shared) {}
  void SetUp(TQBusClient* client) override { log.Note("procedures up", client); }
  void TearDown(TQBusClient* client) override { log.Note("procedures down", client); }
  void Refresh(TQBusClient*) override {}
  void Release(TQBusClient*) override {}
  TQRdbmsConnectList* GetConnections() override { return nullptr; }
  TQProcedureLink* const* Open(int32_t) override { return nullptr; }
  void Close() override {}
  TQSuccess GetItemText(TQPosition, TQString&) const override { return {}; }

  Log& log;
};

class Session : public testing::Test {
 protected:
  // Logs "+NAME" for a create and "-NAME" for a release, and fails the step that failing_step_ names.
  FakeAgent::Handler Serve(const std::string& agent, TQFirst& object) {
    return [this, agent, &object](TQBusMessage& message) {
      auto& request = dynamic_cast<TQBusObjectMessage&>(message);
      if (const auto* logon = dynamic_cast<TQUserMessage*>(&message)) last_logon_ = logon->GetLogon();
      const bool creates = request.GetCommand() == BusCommand::Create;
      if (creates) request.SetObject(&object);
      EXPECT_EQ(request.GetObject(), &object);
      log_.steps.push_back((creates ? "+" : "-") + agent);
      return TQSuccess::If(log_.steps.back() != failing_step_);
    };
  }

  bool Send(TQBusMessage& request) {
    log_.steps.clear();
    const bool succeeded = TQBus_SendMessage(request).IsSuccess();
    error_ = request.GetErrorCode();
    const TQError* error = request.GetErrorObject();
    error_text_ = error ? error->GetText(client_->GetLanguageId()) : TQString();
    EXPECT_EQ(error_text_.IsEmpty(), error == nullptr) << "no text for error " << error_;
    return succeeded;
  }

  TQUserContext* Open(const TQLogon& logon = {}) {
    TQSessionMessage request(client_, logon);
    const bool succeeded = Send(request.SetCreate());
    EXPECT_EQ(succeeded, request.GetObject() != nullptr);
    return request.GetObjectAs<TQUserContext>();
  }

  bool Close(TQFirst* session) {
    TQSessionMessage request(client_);
    return Send(request.SetRelease(session));
  }

  std::string Substitute(TQString text) {
    variables_.GetServer().Substitute(text, nullptr, true);
    return std::string(text.View());
  }

  StartedApplication application_{"agentsession"};
  OpenedVariables variables_;
  TQBusClient* client_ = application_.GetClient();
  Log log_;
  User user_;
  Universes universes_{log_};
  Procedures procedures_{log_};
  FakeAgent user_agent_{"USER", Serve("USER", user_)};
  FakeAgent universe_agent_{"UNV_MNG", Serve("UNV_MNG", universes_)};
  FakeAgent procedure_agent_{"SP_MNG", Serve("SP_MNG", procedures_)};
  std::string failing_step_;
  TQLogon last_logon_;
  int32_t error_ = 0;
  TQString error_text_;
};

TEST_F(Session, OpensWithItsManagersAndClosesThemInOrder) {
  client_->SetLanguageId(9);
  TQUserContext* session = Open({.user_name = "Ann", .password = "typed", .options = {1, 2, 3}});
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(log_.steps, (Steps{"+USER", "+UNV_MNG", "+SP_MNG", "universes up", "procedures up"}));
  EXPECT_EQ(log_.context, session);
  EXPECT_EQ(last_logon_.password.View(), "typed");
  EXPECT_EQ(last_logon_.options[2], 3);
  EXPECT_EQ(client_->GetWord2(), session);
  EXPECT_EQ(client_->GetLanguageId(), TQGetCurrLangId());
  EXPECT_EQ(session->GetUniverseManager(), &universes_);
  EXPECT_EQ(session->GetProcedureManager(), &procedures_);

  EXPECT_TRUE(Close(session));
  EXPECT_EQ(log_.steps, (Steps{"universes down", "procedures down", "-UNV_MNG", "-SP_MNG", "-USER"}));
  EXPECT_EQ(client_->GetWord2(), nullptr);
  for (TQFirst* unlisted : std::initializer_list<TQFirst*>{session, &user_, nullptr}) EXPECT_FALSE(Close(unlisted));
  EXPECT_EQ(log_.steps, Steps());
}

TEST_F(Session, GetsManagersOnlyForAnApplicationWithUniverses) {
  for (const auto& [application, has_managers] : {std::pair{2, false}, {3, true}, {5, false}, {6, true}}) {
    client_->SetApplicationId(application);
    EXPECT_EQ(Open()->GetUniverseManager() != nullptr, has_managers) << application;
  }
  client_ = nullptr;
  EXPECT_TRUE(Close(Open()));
  EXPECT_EQ(log_.steps, Steps{"-USER"});
}

TEST_F(Session, PublishesTheLatestUserAsLockedVariablesThatStay) {
  TQUserContext* first = Open();
  user_.name = "bob";
  TQUserContext* second = Open();
  EXPECT_TRUE(first->IsSameUser(second));
  EXPECT_TRUE(TQPrfUser_GetRootSection().SetStringValue("Colour", "red").IsSuccess());
  EXPECT_FALSE(TQPrfUser_GetRootSectionFromName("bob").IsNull());

  EXPECT_TRUE(Close(first));
  EXPECT_EQ(log_.context, first);
  EXPECT_EQ(client_->GetWord2(), second);
  EXPECT_TRUE(Close(second));
  const char* text = "@variable('TQUSER') @variable('TQPASS') @variable('TQUSER_UPPER') @variable('TQPASS_UPPER')";
  variables_.GetServer().CollectFromText(text);
  EXPECT_EQ(Substitute(text), "bob s\xE9same BOB S\xC9SAME");
}

TEST_F(Session, LeavesNothingBehindWhenItCannotOpen) {
  const TQUserContext* earlier = Open();
  user_.name = "bob";
  const struct {
    const char* failing_step;
    SessionKind kind;
    int32_t error;
    Steps steps;
  } cases[] = {
      {"+USER", SessionKind::Online, 26800, {"+USER"}},
      {"", SessionKind{3}, 26802, {"+USER", "-USER"}},
      {"+UNV_MNG", SessionKind::Online, 26802, {"+USER", "+UNV_MNG", "-USER"}},
      {"+SP_MNG", SessionKind::Offline, 26802, {"+USER", "+UNV_MNG", "+SP_MNG", "-UNV_MNG", "-USER"}},
  };
  for (const auto& [failing_step, kind, error, steps] : cases) {
    failing_step_ = failing_step;
    user_.kind = kind;
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(error_, error);
    EXPECT_EQ(log_.steps, steps);
    EXPECT_EQ(client_->GetWord2(), earlier);
    EXPECT_EQ(Substitute("@variable('TQUSER')"), "ann");
  }
  EXPECT_EQ(error_text_.View(), "The session could not be opened.");
}

TEST_F(Session, NeitherNamesNorLogsOffAUserThatTheHostHandedIn) {
  failing_step_ = "+UNV_MNG";
  EXPECT_EQ(Open({.user_name = "ann", .password = "secret", .options = {5, 5, 5}, .existing_session = &user_}),
            nullptr);
  EXPECT_EQ(log_.steps, (Steps{"+USER", "+UNV_MNG"}));
  EXPECT_EQ(last_logon_.existing_session, &user_);
  EXPECT_EQ((last_logon_.user_name + last_logon_.password).View(), "");
  EXPECT_EQ(last_logon_.options, (std::array{1, 0, 0}));
}

TEST_F(Session, GoesOnClosingFromWhereItFailed) {
  TQUserContext* session = Open();
  const std::tuple<const char*, int32_t, Steps> attempts[] = {
      {"-UNV_MNG", 26805, {"universes down", "procedures down", "-UNV_MNG"}},
      {"-SP_MNG", 26806, {"-UNV_MNG", "-SP_MNG"}},
      {"-USER", 26807, {"-SP_MNG", "-USER"}},
      {"", TQFirst::kNoError, {"-USER"}},
  };
  for (const auto& [failing_step, error, steps] : attempts) {
    EXPECT_EQ(client_->GetWord2(), session);
    failing_step_ = failing_step;
    EXPECT_EQ(Close(session), failing_step_.empty());
    EXPECT_EQ(error_, error);
    EXPECT_EQ(log_.steps, steps);
  }
}

TEST_F(Session, RefusesOtherRequests) {
  TQSessionMessage request(client_);
  EXPECT_FALSE(Send(request.SetOpen()));
  TQBusMessage plain(client_, kTQSessionAgent);
  EXPECT_FALSE(Send(plain.SetCreate()));
}

TEST_F(Session, KeepsTextsOnlyWhileOnline) {
  for (const SessionKind kind : {SessionKind::Online, SessionKind::Offline}) {
    user_.kind = kind;
    const bool online = kind == SessionKind::Online;
    TQUserContext& session = *Open();
    EXPECT_EQ(session.GetKind(), kind);
    EXPECT_EQ(session.SetText2("two").IsSuccess(), online);
    EXPECT_EQ(session.GetText2() && *session.GetText2() == "two", online);
    EXPECT_TRUE(!session.GetText1() && !session.GetText3());
    EXPECT_EQ(session.Reserved7(), online);
  }
}

TEST_F(Session, RestrictsRightsButNeverWidensThem) {
  TQUserContext& session = *Open();
  const std::tuple<UserRight, bool, UserRight> changes[] = {{UserRight::Disabled, true, UserRight::Disabled},
                                                            {UserRight::Hidden, true, UserRight::Hidden},
                                                            {UserRight::Unrestricted, false, UserRight::Hidden},
                                                            {UserRight::Granted, true, UserRight::Unrestricted}};
  for (const auto& [right, succeeds, outcome] : changes) {
    EXPECT_EQ(session.SetConnectionKind(96, right).IsSuccess(), succeeds);
    EXPECT_EQ(session.GetConnectionKind(96), outcome);
    EXPECT_EQ(session.GetConnectionKind(97), UserRight::Unrestricted);
  }
}

TEST_F(Session, LooksAConnectionUpAndGivesTheListBack) {
  TQUserContext& session = *Open();
  TQRdbmsConnect connection;
  EXPECT_FALSE(session.GetConnection(41, connection).IsSuccess());
  EXPECT_TRUE(session.GetConnection(42, connection).IsSuccess());
  EXPECT_EQ(connection.GetConnect().View(), "DSN=sales");
  user_.is_reachable = false;
  EXPECT_EQ(session.GetConnection(42, connection).GetErrorCode(), 5);
  EXPECT_EQ(user_.lent, 0);
}

TEST_F(Session, LoadsRecordsThroughItsCache) {
  TQRepositoryCache& cache = *Open()->GetRepositoryCache();
  EXPECT_EQ(cache.LoadRecord(1, nullptr), nullptr);
  const std::unique_ptr<TQRepositoryRecord> first(cache.LoadRecord(1, client_)), second(cache.LoadRecord(2, client_));
  EXPECT_TRUE(cache.ReleaseRecord(first.get(), client_).IsSuccess());
  EXPECT_FALSE(cache.ReleaseRecord(first.get(), client_).IsSuccess());
  second->SetValue1(0);
  EXPECT_TRUE(cache.ReloadRecord(second.get(), client_).IsSuccess());
  EXPECT_EQ(second->GetValue1(), 3U);

  user_.is_reachable = false;
  EXPECT_EQ(cache.LoadRecord(3, client_), nullptr);
  EXPECT_FALSE(cache.ReloadRecord(second.get(), client_).IsSuccess());
  EXPECT_FALSE(cache.ReleaseRecord(second.get(), client_).IsSuccess());

  TQRepositoryIdRecord* id_record = cache.LoadIdRecord(4, client_);
  EXPECT_TRUE(cache.ReloadIdRecord(id_record, client_).IsSuccess());
  EXPECT_EQ(id_record->GetId(), 4U);
  EXPECT_TRUE(cache.ReleaseIdRecord(id_record, client_).IsSuccess());
}

}  // namespace
}  // namespace tq::test
