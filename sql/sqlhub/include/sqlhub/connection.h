#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "sqlhub/types.h"

class TQInArchive;
class TQOutArchive;
class TQString;
struct TQConnectionOptions;

namespace tq::widgets {
class Window;
}

// When TestConnect tells the user how it went.
enum class SqlTestReport : int32_t { Never = 0, Always = 1, OnFailure = 2 };

// One connection to a database. It comes from the SQL manager and goes back to it. A connection and its cursors are for
// one thread at a time.
//
// An operation without a comment is the driver's entry point of that name, which sqlhub/driver.h describes. It fails
// when the driver lacks it.
class TQ_EXPORT TQSqlConnection : public TQFirst {
 public:
  static constexpr int32_t kNeverIdle = -1;

  // Connected when TQSqlIsDone(result). Takes up a driver connection that is still open, unless the login text has
  // changed since or a definition has been loaded.
  virtual TQSuccess Connect() = 0;
  // With an idle time-out, the driver connection stays open for the next Connect.
  virtual TQSuccess Disconnect() = 0;
  virtual TQSuccess FillVarServer(TQSqlVariableSink& variables) = 0;
  virtual TQSuccess Transaction(SqlTransactionEnd end) = 0;
  // Connects, shows the outcome with the driver's messages if asked to, and disconnects. The result is Connect's.
  virtual TQSuccess TestConnect(tq::widgets::Window* parent, SqlTestReport report) = 0;
  virtual TQSuccess GetError(TQString& state, TQString& text, int32_t& number) = 0;

  // By pointer, so that an object archive is not taken for the argument of the root's Save.
  using TQFirst::Save;
  virtual TQSuccess Save(TQOutArchive* archive) = 0;
  // Loading a definition into a connection that the driver holds open makes the next Connect connect anew.
  virtual TQSuccess Load(TQInArchive* archive) = 0;

  virtual TQSuccess SetUp(tq::widgets::Window* parent, const TQString& login, TQString& new_login,
                          const TQString& parameters, TQString& new_parameters, const TQConnectionOptions& options) = 0;
  // A login text other than the one that the connection had makes the next Connect connect anew.
  virtual TQSuccess SetLogin(const TQString& login) = 0;
  virtual TQSuccess GetLogin(TQString& login) = 0;
  virtual TQSuccess SetParam(const TQString& parameters) = 0;
  virtual TQSuccess GetParam(TQString& parameters) = 0;
  virtual TQSuccess GetInfo(SqlInfo item, TQString& value) = 0;
  virtual TQSuccess SetOption2(SqlConnectionTextOption option, const TQString& value) = 0;
  // Setting the trace module also takes in that module's trace levels as they are now.
  virtual TQSuccess SetOption1(SqlConnectionOption option, intptr_t value) = 0;
  virtual TQSuccess GetOption2(SqlConnectionTextOption option, TQString& value) = 0;
  virtual TQSuccess GetOption1(SqlConnectionOption option, intptr_t& value) = 0;
  virtual TQSuccess QuoteValue(TQString& value) = 0;

  // Closes the driver's cursors and its connection, whatever the idle time-out. Always succeeds.
  virtual TQSuccess DisconnectDriver() = 0;

  // For how many minutes the driver connection is kept once it is disconnected or released, or kNeverIdle. With 0, as
  // at first, nothing is pooled; any other value below 0 lets the next cleanup end it. A pooled connection keeps its
  // options and any open transaction for its next user.
  virtual int32_t GetIdleTimeOut() const = 0;
  virtual void SetIdleTimeOut(int32_t minutes) = 0;

 protected:
  ~TQSqlConnection() override = default;
};
