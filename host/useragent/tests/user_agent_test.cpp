/*
 * Logs users on and off through the bus, and checks who is let in and how long a user session
 * lasts. Open and Close take the message type as a parameter, so a test can work with a whole
 * session or with the user session alone.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "agentbus/bus.h"
#include "agentbus/session_messages.h"
#include "agentbus/user_session.h"
#include "support/started_application.h"

namespace tq::test {
namespace {

class UserAgent : public testing::Test {
 protected:
  // One without universes, which needs no further agents.
  static constexpr uint16_t kApplication = 2;

  // The result of sending is not looked at, because a refused logon shows as a null object.
  template <class Message, class Result>
  Result* Open(const TQLogon& logon) {
    Message request(application_.GetClient(), logon);
    TQBus_SendMessage(request.SetCreate());
    return request.template GetObjectAs<Result>();
  }

  TQUserContext* OpenSession(const TQLogon& logon) { return Open<TQSessionMessage, TQUserContext>(logon); }

  template <class Message>
  bool Close(TQFirst* object) {
    Message request(application_.GetClient());
    return TQBus_SendMessage(request.SetRelease(object)).IsSuccess();
  }

  StartedApplication application_{{"agentsession", "useragent"}, kApplication};
};

TEST_F(UserAgent, LogsOnOnlyWhoeverRunsTheProgram) {
  const passwd* account = getpwuid(geteuid());
  // Falls back to the number as the agent does: an account 1000 without a name is called "1000".
  const TQString name(account ? account->pw_name : std::to_string(geteuid()));
  for (const TQString& given : {name, TQString()}) {
    TQUserContext* session = OpenSession({.user_name = given, .password = "for the database"});
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->GetUserName().View(), name.View());
    EXPECT_EQ(session->GetPassword().View(), "for the database");
    EXPECT_EQ(session->GetKind(), SessionKind::Offline);
    EXPECT_TRUE(Close<TQSessionMessage>(session));
  }
  // The account name with a character added can never equal the account name, so this logon must
  // be refused.
  EXPECT_EQ(OpenSession({.user_name = name + "2"}), nullptr);
}

TEST_F(UserAgent, KeepsAUserSessionUntilItsLastUseEnds) {
  // The agent counts one use here and a second for the session below. Closing the user leaves one,
  // and closing the session leaves none, which ends it.
  TQUserSession* user = Open<TQUserMessage, TQUserSession>({});
  TQUserContext* session = OpenSession({.existing_session = user});
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(Close<TQUserMessage>(user));
  // Still answers, because the session's own use keeps the user alive.
  EXPECT_EQ(session->GetUserId(), geteuid());
  EXPECT_TRUE(Close<TQSessionMessage>(session));

  // The agent only compares this pointer with the addresses of the users it still has, so one that
  // has ended is not found.
  EXPECT_FALSE(Close<TQUserMessage>(user));
  EXPECT_EQ(OpenSession({.existing_session = user}), nullptr);
}

}  // namespace
}  // namespace tq::test
