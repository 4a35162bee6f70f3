/*
 * Lends out a driver's connection and keeps it alive between users. Connect makes the driver's
 * handle when there is none, then either connects to the database or takes up the link that an
 * earlier Disconnect left standing. Disconnect ends the user's session, and the driver's too
 * unless an idle time-out is set, in which case last_use_ tells the pool when the link has
 * expired. A change of login sets must_reconnect_, which the next Connect acts on. Calls on the
 * handle go through Call and so under the guard.
 */
#include "connection.h"

#include <algorithm>

#include "cursor.h"
#include "error_dialog.h"
#include "network_layer.h"
#include "os/clock.h"
#include "widgetkit/feedback.h"

namespace tq {

Connection::Connection(const NetworkLayer& layer) : driver_(layer.GetDriver()), layer_handle_(layer.GetHandle()) {}

Connection::~Connection() {
  // The cursors go first: their destructors still use this connection's driver and trace, and the
  // members would otherwise be destroyed only after the driver's connection had been deleted.
  cursors_.clear();
  if (really_connected_) Call(driver_.Disconnect);
  if (connected_) Trace("ERROR: Delete connected connection");
  Call(driver_.DeleteConnection);
}

// Connecting.

TQSuccess Connection::Connect() {
  const Lock lock = Guard();
  Trace(Text::Connect);
  if (connected_) Trace("ERROR: Connection is already connected");

  const bool login_changed = std::exchange(must_reconnect_, false);
  if (!driver_.CanConnect()) return TQSuccess::Failure();
  CreateHandle();
  if (!handle_) return TQSuccess::Failure();

  // A link that survived under the old login is dropped here, so that the next line connects
  // afresh with the new one.
  if (really_connected_ && login_changed) DisconnectDriver();
  if (!really_connected_) return ConnectDriver();
  // The link outlasted the last Disconnect, so no call to the driver is needed. With an idle
  // time-out of 5, a Connect two minutes after Disconnect normally ends here.
  connected_ = true;
  return TQSuccess::Ok();
}

// Does nothing once there is a handle, so callers need not check. The handle stays null when the
// driver lacks the entry point or returns null.
void Connection::CreateHandle() {
  if (!handle_ && driver_.CreateConnection) handle_ = driver_.CreateConnection(layer_handle_, this);
}

TQSuccess Connection::ConnectDriver() {
  // The cast to the interface comes before the cast to a number, because whoever turns the number
  // back into a TQSqlConnection pointer needs exactly that address. It must be set before the
  // driver connects.
  SetOption1(SqlConnectionOption::Owner, reinterpret_cast<intptr_t>(static_cast<TQSqlConnection*>(this)));
  const TQSuccess result = Call(driver_.Connect);
  // A warning counts as connected but is still returned as a warning, so callers must test with
  // TQSqlIsDone and not for plain success.
  connected_ = really_connected_ = TQSqlIsDone(result);
  Trace(connected_ ? Text::Connected : Text::ConnectFailed, TraceLevel::Results);
  return result;
}

TQSuccess Connection::Disconnect() {
  const Lock lock = Guard();
  Trace(Text::Disconnect);
  if (!connected_) Trace("ERROR: Connection is already disconnected");
  connected_ = false;
  StampUse();

  // Any value but 0, a negative one included, leaves the driver connected. The time-out runs from
  // the stamp just made.
  if (idle_minutes_ != 0) return TQSuccess::Ok();
  if (!really_connected_) return TQSuccess::If(handle_ != nullptr);
  really_connected_ = false;
  return Call(driver_.Disconnect);
}

// The driver is asked to disconnect whatever the real state: a second request is the driver's to ignore.
TQSuccess Connection::DisconnectDriver() {
  const Lock lock = Guard();
  // The cursors' driver sides are closed while the link still exists. Neither their open_ nor
  // connected_ changes here: only the real state does.
  for (const auto& cursor : cursors_) cursor->CloseDriverCursor();
  Call(driver_.Disconnect);
  StampUse();
  really_connected_ = false;
  return TQSuccess::Ok();
}

TQSuccess Connection::TestConnect(widgets::Window* parent, SqlTestReport report) {
  const widgets::BusyScope busy;
  const TQSuccess result = Connect();
  // A warning is no success, so its messages are collected too. With OnFailure it still shows no
  // dialog, and the connection is closed again below.
  const std::string errors = result.IsSuccess() ? "" : CollectErrors();
  if (report == SqlTestReport::Always || (report == SqlTestReport::OnFailure && !TQSqlIsDone(result))) {
    TQSqlErrorDialog(parent, result, errors).RunModal();
  }
  if (TQSqlIsDone(result)) Disconnect();
  return result;
}

// Each GetError yields one message, and the first result that is not a success ends the loop.
// Every message gets a line end, the last one too: "a" and "b" give "a\r\nb\r\n".
std::string Connection::CollectErrors() {
  std::string errors;
  TQString state;
  TQString text;
  int32_t number = 0;
  while (GetError(state, text, number).IsSuccess()) errors.append(text.View()).append("\r\n");
  return errors;
}

// The login text. When it changes, the driver's connection is somebody else's and must not be taken up again.

// Only the login text given is compared, not what the driver makes of it. An old one that cannot be read counts as
// different.
TQSuccess Connection::SetLogin(const TQString& login) {
  const Lock lock = Guard();
  TQString before;
  const bool differs = !GetLogin(before) || login != before;
  CreateHandle();
  const TQSuccess result = Call(driver_.SetLoginConnection, login);
  // The flag is only ever added to here, and Connect clears it. Going from login A to B and back
  // to A therefore still reconnects.
  must_reconnect_ |= really_connected_ && result.IsSuccess() && differs;
  return result;
}

// A definition replaces the login and the parameters together, whatever they were; the driver is not asked which of
// them it changed.
TQSuccess Connection::Load(TQInArchive* archive) {
  const Lock lock = Guard();
  const TQSuccess result = Call(driver_.LoadConnection, archive);
  must_reconnect_ |= really_connected_ && result.IsSuccess();
  return result;
}

TQSuccess Connection::SetUp(widgets::Window* parent, const TQString& login, TQString& new_login,
                            const TQString& parameters, TQString& new_parameters, const TQConnectionOptions& options) {
  const Lock lock = Guard();
  CreateHandle();
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the two logins may be one object
  const TQString before = login;
  // The comparison below is with the login passed in, not with the one that the driver held
  // before. "A" returned as "A" keeps the link; "A" returned as "B" gives it up at the next
  // Connect.
  const TQSuccess result = Call(driver_.SetUpConnection, parent, login, new_login, parameters, new_parameters, options);
  must_reconnect_ |= really_connected_ && result.IsSuccess() && new_login != before;
  return result;
}

// What is merely passed on.

TQSuccess Connection::FillVarServer(TQSqlVariableSink& variables) {
  return Call(driver_.FillVarServerConnection, variables);
}

TQSuccess Connection::Transaction(SqlTransactionEnd end) {
  Trace(Text::Transaction);
  return Call(driver_.TransactionConnection, end);
}

TQSuccess Connection::GetError(TQString& state, TQString& text, int32_t& number) {
  Trace(Text::GetConnectionError);
  return Call(driver_.GetConnectionError, state, text, number);
}

TQSuccess Connection::Save(TQOutArchive* archive) { return Call(driver_.SaveConnection, archive); }

TQSuccess Connection::GetLogin(TQString& login) { return Call(driver_.GetLoginConnection, login); }

TQSuccess Connection::SetParam(const TQString& parameters) { return Call(driver_.SetParamConnection, parameters); }

TQSuccess Connection::GetParam(TQString& parameters) { return Call(driver_.GetParamConnection, parameters); }

TQSuccess Connection::GetInfo(SqlInfo item, TQString& value) {
  Trace(Text::GetInfo);
  return Call(driver_.GetInfoConnection, item, value);
}

TQSuccess Connection::SetOption1(SqlConnectionOption option, intptr_t value) {
  // The trace module stays on this side and takes effect for the cursors as well, since they write
  // through the same trace_.
  if (option != SqlConnectionOption::TraceModule) return Call(driver_.SetOption1Connection, option, value);
  trace_.SetModule(static_cast<TraceModule>(value));
  return TQSuccess::Ok();
}

TQSuccess Connection::GetOption1(SqlConnectionOption option, intptr_t& value) {
  Trace(Text::GetConnectionOption);
  return Call(driver_.GetOption1Connection, option, value);
}

TQSuccess Connection::SetOption2(SqlConnectionTextOption option, const TQString& value) {
  Trace(Text::SetConnectionOption);
  return Call(driver_.SetOption2Connection, option, value);
}

TQSuccess Connection::GetOption2(SqlConnectionTextOption option, TQString& value) {
  const TQSuccess result = Call(driver_.GetOption2Connection, option, value);
  if (trace_.IsOn(TraceLevel::Results)) {
    TQString line;
    line.Sprintf(LoadText(Text::OptionValue), static_cast<uint32_t>(option), value);
    Trace(line);
  }
  return result;
}

TQSuccess Connection::QuoteValue(TQString& value) { return Call(driver_.QuoteValue, value); }

// Pooling.

bool Connection::Take(const TQString& login) {
  TQString own_login;
  // A busy connection is turned down before the driver is asked. One whose login cannot be read is
  // never matched.
  if (in_use_ || !GetLogin(own_login) || own_login != login) return false;
  in_use_ = true;
  return true;
}

void Connection::Release() {
  const Lock lock = Guard();
  // Only the use ends here. The pool decides through MustBeDeleted whether the connection goes or
  // waits for another user.
  in_use_ = false;
  StampUse();
}

Cursor& Connection::TakeCursor() {
  const Lock lock = Guard();
  const auto idle = std::ranges::find_if_not(cursors_, &Cursor::IsInUse);
  // The vector holds pointers, so its growth does not move cursors that are already lent out.
  if (idle == cursors_.end()) return *cursors_.emplace_back(std::make_unique<Cursor>(*this));

  Cursor& cursor = **idle;
  cursor.SetInUse(true);
  // Clears what the previous user left, options included, before the cursor is handed out.
  cursor.Free(SqlFree::Recycle);
  return cursor;
}

bool Connection::ReleaseCursor(const TQSqlCursor* cursor) {
  // Only addresses are compared, so a foreign pointer is not followed. A cursor that is found
  // stays in the list for reuse.
  const auto found = std::ranges::find(cursors_, cursor, &std::unique_ptr<Cursor>::get);
  if (found == cursors_.end()) return false;
  (*found)->SetInUse(false);
  return true;
}

bool Connection::HasTimedOut() const {
  const int32_t time_out = idle_minutes_;
  // Only kNeverIdle keeps a connection for good. Below 1 the clock has no say: it may have been set back.
  if (time_out <= 0) return time_out != kNeverIdle;
  // Only full minutes count: with a time-out of 5, 4 minutes 59 seconds give 4 and the connection
  // stays, while 5 minutes give 5 and it has timed out.
  return std::chrono::floor<std::chrono::minutes>(os::GetCurrentTime() - last_use_).count() >= time_out;
}

// last_use_ is not atomic, so callers must hold the guard, as must whoever asks HasTimedOut.
void Connection::StampUse() { last_use_ = os::GetCurrentTime(); }

// Tracing.

void Connection::Trace(Text text, TraceLevel level) const {
  // The level is tested before the text is loaded, so that disabled tracing costs little.
  if (trace_.IsOn(level)) Trace(LoadText(text), level);
}

void Connection::Trace(const char* message, TraceLevel level) const {
  if (!trace_.IsOn(level)) return;
  // Puts the three states before the message, as in "bUsed=1,SQLHUBConnect=0,RDBMSConnect=1" for a
  // held connection whose link is kept idle. They are read one by one without the guard, so a line
  // may mix two moments.
  TQString states;
  states.Sprintf("bUsed=%u,SQLHUBConnect=%u,RDBMSConnect=%u  : ", uint32_t{in_use_}, uint32_t{connected_},
                 uint32_t{really_connected_});
  trace_.Write(Text::ConnectionPrefix, handle_, this, std::string(states.View()) + message);
}

}  // namespace tq
