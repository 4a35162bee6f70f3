/*
 * Sends save requests over the bus of a started application, and checks what the session can then
 * open and what lies on the disk. The fixture opens a session before each test and releases it
 * afterwards. Its Save sends a universe with a single object, number 5, and keeps the identifier
 * with which a test can open it.
 */
#include <gmock/gmock.h>

#include "agentbus/bus.h"
#include "agentbus/session_messages.h"
#include "agentbus/user_context.h"
#include "corekit/directory.h"
#include "support/sandbox.h"
#include "support/started_application.h"
#include "universeagent/save_request.h"

namespace tq::test {
namespace {

class UniverseAgent : public testing::Test {
 protected:
  UniverseAgent() { EXPECT_TRUE(TQBus_SendMessage(session_.SetCreate()).IsSuccess()); }
  ~UniverseAgent() override { TQBus_SendMessage(session_.SetRelease(client_->GetWord2())); }

  bool Save(const TQString& name, const TQString& sql, const TQString& folder = ".") {
    TQSaveUniverseRequest request(client_,
                                  {.name = name,
                                   .connection = {1, "shop", "SQLite", "ODBC", "PASSWORD=sesame;", "", 0},
                                   .objects = {{5, "Shop", "City", sql}}},
                                  folder);
    identifier_ = request.GetIdentifier();
    return TQBus_SendMessage(request).IsSuccess();
  }

  // The order matters: the client comes from the application, and the session message is built
  // with the client.
  StartedApplication application_{"agentsession", "@agentuniverse", "universeagent", "useragent"};
  TQBusClient* client_ = application_.GetClient();
  TQSessionMessage session_{client_};
  TQUniverseIdentifier identifier_;
};

TEST_F(UniverseAgent, SavesAUniverseThatTheSessionCanOpenAtOnce) {
  ASSERT_TRUE(Save("Sales.v2", "SELECT 1"));
  // Saving twice shows that the later text replaces the earlier one: object 5 must come back with
  // this SQL.
  ASSERT_TRUE(Save("Sales.v2", "SELECT city FROM shop"));
  TQUniverseManagerClient& manager = *client_->GetWord2()->GetUniverseManager();
  TQUniverseDocument* document = manager.OpenUniverse(identifier_, client_);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetUniverse()->GetConnection().GetConnect().View(), "PASSWORD=sesame;");
  EXPECT_EQ(document->GetUniverse()->FindObject(5)->sql.View(), "SELECT city FROM shop");
  EXPECT_EQ(document->GetUniverse()->FindObject(6), nullptr);
  // The document is still open and holds the container's node, so a save into the same file has to
  // fail.
  EXPECT_FALSE(Save("Sales.v2", "SELECT 2"));
  EXPECT_TRUE(manager.CloseUniverse(document, client_).IsSuccess());

  const std::string bytes = ReadFile(std::string(TQGetDirectoryPath(DirectoryId::Universes)->View()) + "/Sales.v2.unv");
  EXPECT_NE(bytes.find("FROM shop"), std::string::npos);
  // The SQL can be found in the file as plain text, but the password must not be.
  EXPECT_EQ(bytes.find("sesame"), std::string::npos);
}

TEST_F(UniverseAgent, RefusesNamesThatLeadOutOfTheirFolder) {
  for (const char* name : {"", "..", "../Sales", "/tmp/Sales", "a\\b"}) {
    EXPECT_FALSE(Save(name, "SELECT 1")) << name;
    // Each bad name is tried as the folder too, beside a good file name, so that both checks are
    // tested separately.
    EXPECT_FALSE(Save("Sales", "SELECT 1", name)) << name;
  }
}

}  // namespace
}  // namespace tq::test
