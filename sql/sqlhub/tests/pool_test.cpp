/*
 * Tests when the pool keeps a disconnected connection, to whom it hands it next and when its timer
 * ends it. Disconnecting with a time-out leaves the driver connected; after that, a matching
 * request, the timer or a release decides what becomes of it. Time passes just where a test moves
 * it, at times from within a driver call, which puts a cleanup pass in the middle of another
 * operation. The last test runs the same steps from many threads at once.
 */
#include <atomic>
#include <semaphore>
#include <thread>
#include <vector>

#include "hub_fixture.h"
#include "support/scripted_user.h"

namespace tq::test {
namespace {

using namespace std::chrono_literals;
using SqlPool = HubFixture;

TEST_F(SqlPool, KeepsNothingWithoutATimeOut) {
  TQSqlConnection* connection = Connect();
  EXPECT_EQ(Calls(connection->Disconnect()), "Disconnect");
  EXPECT_EQ(Calls(manager_->ReleaseConnection(connection)), "DeleteConnection");
  // A connection released while still connected is disconnected first.
  EXPECT_EQ(Calls(manager_->ReleaseConnection(Connect())), "Disconnect DeleteConnection");

  // Any time-out below 0 but kNeverIdle has always passed.
  connection = Connect(-2);
  EXPECT_EQ(Calls(connection->Disconnect()), "");
  // Disconnect left the driver connected, but the time-out counts as passed, so the release ends
  // both at once.
  EXPECT_EQ(Calls(manager_->ReleaseConnection(connection)), "Disconnect DeleteConnection");
}

TEST_F(SqlPool, HandsAnIdleConnectionToTheSameLoginOnly) {
  TQSqlConnection* first = Connect(5);
  // The first connection is still in use here, so the same login gets a new one.
  EXPECT_NE(GetConnection("ann"), first);
  EXPECT_EQ(Calls(first->Disconnect()), "");
  EXPECT_EQ(Calls(manager_->ReleaseConnection(first)), "");

  EXPECT_NE(GetConnection("Ann"), first);
  EXPECT_NE(GetConnection("ann", "Minimal"), first);
  // Login and layer both match and the connection is idle, so it is handed out again. From then on
  // it is in use, and the next request gets a different one.
  ASSERT_EQ(GetConnection("ann"), first);
  EXPECT_NE(GetConnection("ann"), first);
  EXPECT_EQ(Calls(first->Connect()), "");
}

TEST_F(SqlPool, ItsTimerEndsConnectionsAfterTheirTimeOutEvenWithoutTheFirstManager) {
  ScriptedUser user;
  TQSqlConnection* held = Connect(4, "held");
  TQSqlConnection* released = Connect(6, "released");
  TQSqlConnection* kept = Connect(TQSqlConnection::kNeverIdle, "kept");
  // Never disconnected, so it is not idle and outlasts its one minute in all the passes below.
  Connect(1, "at work");
  OpenCursor(held);
  for (TQSqlConnection* connection : {held, released, kept}) connection->Disconnect();
  for (TQSqlConnection* connection : {released, kept}) manager_->ReleaseConnection(connection);
  // The pool and its timer live as long as any manager does, so this one has to exist before the
  // first is reset.
  const TQSqlManager survivor;
  manager_.reset();

  Pass(2min);
  EXPECT_EQ(driver_.TakeCalls(), "");
  Pass(2min);
  // Four minutes have passed, which is the time-out of "held". Its user has not released it, so it
  // is disconnected but not deleted, and can connect again at the end.
  EXPECT_EQ(driver_.TakeCalls(), "CloseCursor Disconnect");
  EXPECT_THAT(user.GetStatusTexts(), testing::ElementsAre("Closing an idle database connection...", ""));
  Pass(2min);
  // At six minutes "released" is due, and having no user it is deleted as well.
  EXPECT_EQ(driver_.TakeCalls(), "Disconnect DeleteConnection");
  Pass(24h);
  EXPECT_EQ(driver_.TakeCalls(), "");
  EXPECT_EQ(Calls(held->Connect()), "Connect");
}

TEST_F(SqlPool, ItsTimerSkipsAPassWhileThePoolIsLocked) {
  TQSqlConnection* idle = Connect(1);
  idle->Disconnect();
  // Lets the timer fire while GetNetworkLayer has the pool locked. The pass must give up there,
  // and the next one after it ends the idle connection.
  driver_.hooks["InitNetworkLayer"] = [&] { Pass(2min); };
  TQSqlNetworkLayer* layer = nullptr;
  EXPECT_EQ(Calls(manager_->GetNetworkLayer(layer, "Minimal")), "CreateNetworkLayer(Minimal) InitNetworkLayer");
  Pass(2min);
  EXPECT_EQ(driver_.TakeCalls(), "Disconnect");
}

TEST_F(SqlPool, LeavesAConnectionAloneWhileAnotherThreadIsInItsDriver) {
  TQSqlConnection* connection = Connect(1);
  connection->Disconnect();
  std::binary_semaphore entered(0);
  std::binary_semaphore may_leave(0);
  driver_.hooks["TransactionConnection"] = [&] {
    entered.release();
    may_leave.acquire();
  };
  std::thread worker([&] { connection->Transaction(SqlTransactionEnd::Rollback); });
  // Waits until the worker is inside the driver, so that the time passes during its call. Record
  // has let go of its own lock before it runs the hook, so a blocked hook does not hold up other
  // calls.
  entered.acquire();
  Pass(2min);
  may_leave.release();
  worker.join();
  EXPECT_EQ(driver_.TakeCalls(), "TransactionConnection(1)");
}

TEST_F(SqlPool, DropsAConnectionWhoseDriverEndsItsTimeOut) {
  TQSqlConnection* connection = Connect(5);
  TQSqlCursor* cursor = OpenCursor(connection);
  // Changes the time-out from within a running call. The release below must go by the new value,
  // 0, and not by the 5 minutes set at the start.
  driver_.hooks["ExecCursor"] = [&] { connection->SetIdleTimeOut(0); };
  Prepare(cursor->Exec());
  EXPECT_EQ(Calls(manager_->ReleaseConnection(connection)), "DeleteCursor Disconnect DeleteConnection");
}

// One round of work on the pool. A connection that is handed to two threads, or disconnected under its user, fails it.
bool Query(TQSqlManager& manager, const TQString& login, int32_t idle_minutes) {
  TQSqlNetworkLayer* layer = nullptr;
  TQSqlConnection* connection = nullptr;
  TQSqlCursor* cursor = nullptr;
  if (!manager.GetNetworkLayer(layer, "Recording") || !manager.GetConnection(connection, login, layer)) return false;
  connection->SetIdleTimeOut(idle_minutes);
  if (!connection->Connect() || !manager.GetCursor(cursor, connection) || !cursor->Open()) return false;

  // In between, any thread's cleanup pass may close the cursor and disconnect the driver.
  connection->Disconnect();
  connection->SetIdleTimeOut(0);
  uint32_t row_count = 0;
  // The cursor is opened again because a pass may have closed it. The driver refuses a fetch when
  // its connection is not connected, which is how a disconnection at the wrong moment shows up.
  if (!connection->Connect() || !cursor->Open() || !cursor->Fetch(row_count) || !cursor->Close()) return false;

  // Has to be set before the disconnect, since it decides whether the connection stays in the pool
  // for the next round.
  connection->SetIdleTimeOut(idle_minutes);
  return manager.ReleaseCursor(cursor).IsSuccess() && connection->Disconnect().IsSuccess() &&
         manager.ReleaseConnection(connection).IsSuccess() && manager.ReleaseNetworkLayer(layer).IsSuccess();
}

TEST_F(SqlPool, ServesManyThreads) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 200;
  std::atomic<int> alive = 0;
  // Hooks are read without a lock, so they are set before the threads start and left alone while
  // they run.
  driver_.hooks["CreateConnection"] = [&] { ++alive; };
  driver_.hooks["DeleteConnection"] = [&] { --alive; };

  std::atomic<int> failures = 0;
  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      TQSqlManager own;
      for (int round = 0; round < kRounds; ++round) {
        // Mixes managers, logins and time-outs. Thread 1 in round 1 uses its own manager, "ann"
        // and 2 minutes; thread 2 in round 1 uses the shared manager, "ann" and 0.
        if (!Query(thread % 2 ? own : *manager_, round % 2 ? "ann" : "bob", (thread + round) % 3)) ++failures;
      }
      --running;
    });
  }
  while (running > 0) loop_.Advance(2min);
  // Joins the threads, so their own managers are gone before the counts are checked.
  threads.clear();

  EXPECT_EQ(failures, 0);
  // A new connection is made when none is idle for the login, so each of the two logins needs at
  // most one per thread: 2 * 8 = 16.
  EXPECT_LE(alive, 2 * kThreads);
  // Longer than the longest time-out used, 2 minutes, so whatever was left idle is now due.
  Pass(4min);
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace tq::test
