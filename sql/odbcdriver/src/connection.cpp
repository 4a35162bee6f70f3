/*
 * Carries one ODBC connection from its definition through login, options and transactions to its
 * end. Connect builds the login text and has Open create the handles and apply the options that
 * were set beforehand; Disconnect ends the session and frees the handles, also when Connect fails
 * half way. While handle_ is empty, the catalogue, read-only and auto-commit settings are only
 * remembered; once it is there, they go to the database first. Failures are thrown, and what the
 * handles report gathers in diagnostics_.
 */
#include "connection.h"

#include <algorithm>

#include "corekit/archive.h"
#include "corekit/memory_buffer.h"
#include "corekit/scramble.h"
#include "cursor.h"
#include "login.h"
#include "os/secret_memory.h"
#include "sqlhub/connection.h"

namespace tq::odbc {
namespace {

// Save and Load must agree on this, or a stored login cannot be read back.
constexpr uint16_t kScrambleRounds = 16;
constexpr const char* kDatePattern = "yyyy-mm-dd HH:mm:ss";  // "hh" would count to 12 only
constexpr std::string_view kConnectionErrorClass = "08";

}  // namespace

void Connection::NoteFailure(const Diagnostics& failure) {
  if (!handle_ || !owner_) return;
  // Stays false if the driver does not know the attribute, and then the error states decide alone:
  // 08S01, for one, begins with the class 08.
  SQLUINTEGER dead = SQL_CD_FALSE;
  SQLGetConnectAttr(handle_->Get(), SQL_ATTR_CONNECTION_DEAD, &dead, sizeof dead, nullptr);
  const auto is_about_link = [](const Diagnostic& error) {
    return error.state.View().starts_with(kConnectionErrorClass);
  };
  if (dead == SQL_CD_TRUE || std::ranges::any_of(failure, is_about_link)) owner_->SetIdleTimeOut(0);
}

TQSuccess Connection::Connect() {
  Require(!handle_, kAlreadyConnected);
  Login login(definition_.login);
  login.AddMissing(definition_.parameters);
  const auto hide_passwords = [&login](Diagnostics& diagnostics) {
    for (Diagnostic& diagnostic : diagnostics) login.HidePasswords(diagnostic.text);
  };
  std::string odbc_text = login.GetOdbcText();
  // What the driver manager and the driver copy for themselves is theirs to keep; this copy is ours.
  const auto wipe_text = [&odbc_text] { os::WipeBytes(odbc_text.data(), odbc_text.size()); };
  try {
    Open(odbc_text);
    wipe_text();
  } catch (Error& error) {
    wipe_text();
    // Empties handle_, so that Connect can be tried again.
    Disconnect();
    hide_passwords(error.diagnostics);
    hide_passwords(diagnostics_);
    // The error was caught by reference, so it travels on with its passwords hidden.
    throw;
  }
  hide_passwords(diagnostics_);
  return diagnostics_.empty() ? TQSuccess::Ok() : kSqlWarning;
}

void Connection::Open(const std::string& connect_string) {
  environment_.emplace(SQL_HANDLE_ENV, nullptr, diagnostics_);
  // ODBC wants the version set before a connection handle is allocated.
  environment_->Call(SQLSetEnvAttr, SQL_ATTR_ODBC_VERSION, AsPointer(SQL_OV_ODBC3), 0);
  handle_.emplace(SQL_HANDLE_DBC, &*environment_, diagnostics_);
  // Has to precede the login that it limits. 0 leaves the driver's own limit.
  if (login_time_out_ != 0) handle_->Call(SQLSetConnectAttr, SQL_ATTR_LOGIN_TIMEOUT, AsPointer(login_time_out_), 0);
  // NOPROMPT makes an incomplete login fail instead of opening a dialog.
  handle_->Call(SQLDriverConnect, nullptr, AsChars(connect_string), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);

  dialect_ = &FindDialect(ReadInfo(SQL_DBMS_NAME).View());
  if (dialect_->start_session) Execute(dialect_->start_session);
  if (!catalogue_.IsEmpty()) ApplyCatalogue(catalogue_);
  if (read_only_) ApplyReadOnly(true);
  // Comes last, so that the statements above still run outside a transaction, where no later
  // rollback can undo them.
  if (!auto_commit_) ApplyAutoCommit(false);
}

// A server that is gone refuses these calls, and has ended the session all the same.
void Connection::Disconnect() noexcept {
  // Cursors go first, as their statements belong to the connection.
  for (Cursor* cursor : cursors_) cursor->Close();
  if (handle_) {
    // ODBC refuses to disconnect while a transaction is open, so unfinished work is rolled back.
    SQLEndTran(SQL_HANDLE_DBC, handle_->Get(), SQL_ROLLBACK);
    SQLDisconnect(handle_->Get());
  }
  dialect_ = nullptr;
  // The connection handle has to be freed before its environment. Emptying both leaves a second
  // Disconnect, such as the destructor's, no handle to end.
  handle_.reset();
  environment_.reset();
}

void Connection::EndTransaction(SqlTransactionEnd end) {
  const Handle& handle = GetHandle();
  handle.Check(SQLEndTran(SQL_HANDLE_DBC, handle.Get(), end == SqlTransactionEnd::Commit ? SQL_COMMIT : SQL_ROLLBACK));
}

void Connection::Save(TQOutArchive& archive) const {
  TQMemoryBuffer login;
  Require(TQEncryptStringPadded(definition_.login, login, kScrambleRounds).IsSuccess(), kTextTooLong);
  // Load reads the two in this order. The name, kind and rdbms of the definition are not stored.
  archive << login << definition_.parameters;
  Require(!archive.HasFailed(), kArchiveFailed);
}

void Connection::Load(TQInArchive& archive) {
  TQMemoryBuffer scrambled;
  TQString login;
  TQString parameters;
  archive >> scrambled >> parameters;
  Require(!archive.HasFailed() && TQDecryptStringPadded(scrambled, login, kScrambleRounds).IsSuccess(), kArchiveFailed);
  // Reached only when both parts were read, so a bad archive leaves the definition as it was.
  definition_.login = login;
  definition_.parameters = parameters;
}

TQSuccess Connection::SetUp(widgets::Window* parent, const TQString& login, const TQString& parameters,
                            const TQConnectionOptions& options) {
  const std::optional<Definition> edited = RunSetupDialog(parent, layer_, login, parameters, options);
  if (edited) definition_ = *edited;
  return TQSuccess::If(edited.has_value());
}

void Connection::SetOption(SqlConnectionOption option, intptr_t value) {
  switch (option) {
    case SqlConnectionOption::AutoCommit:
      // The driver comes first: if it refuses, the exception leaves the remembered value
      // unchanged.
      if (handle_) ApplyAutoCommit(value != 0);
      auto_commit_ = value != 0;
      return;
    case SqlConnectionOption::ReadOnly:
      // Within a transaction, a rollback would undo the setting.
      Require(!handle_ || auto_commit_, kInTransaction);
      if (handle_) ApplyReadOnly(value != 0);
      read_only_ = value != 0;
      return;
    case SqlConnectionOption::LoginTimeOut:
      Require(value >= 0, kBadArgument);
      login_time_out_ = value;
      return;
    case SqlConnectionOption::Owner:
      owner_ = reinterpret_cast<TQSqlConnection*>(value);
      return;
    default:
      Fail(kBadArgument);
  }
}

intptr_t Connection::GetOption(SqlConnectionOption option) const {
  switch (option) {
    case SqlConnectionOption::AutoCommit:
      return auto_commit_;
    case SqlConnectionOption::ReadOnly:
      return read_only_;
    case SqlConnectionOption::LoginTimeOut:
      return login_time_out_;
    case SqlConnectionOption::Owner:
      return reinterpret_cast<intptr_t>(owner_);
    default:
      Fail(kBadArgument);
  }
}

void Connection::SetOption(SqlConnectionTextOption option, const TQString& value) {
  Require(option == SqlConnectionTextOption::Catalogue, kBadArgument);
  if (handle_) ApplyCatalogue(value);
  catalogue_ = value;
}

TQString Connection::GetOption(SqlConnectionTextOption option) const {
  Require(option == SqlConnectionTextOption::Catalogue, kBadArgument);
  // While connected the database is asked, as a statement may have changed the catalogue since.
  return handle_ ? ReadInfo(SQL_DATABASE_NAME) : catalogue_;
}

void Connection::Execute(const std::string& statement) {
  Handle(SQL_HANDLE_STMT, &GetHandle(), diagnostics_).Call(SQLExecDirect, AsChars(statement), SQL_NTS);
}

void Connection::ApplyAutoCommit(bool on) {
  handle_->Call(SQLSetConnectAttr, SQL_ATTR_AUTOCOMMIT, AsPointer(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
}

void Connection::ApplyReadOnly(bool on) {
  if (dialect_->set_read_only) {
    // to_string makes the bool a 1 or a 0, which ends the statement.
    Execute(dialect_->set_read_only + std::to_string(on));
  } else {
    handle_->Call(SQLSetConnectAttr, SQL_ATTR_ACCESS_MODE, AsPointer(on ? SQL_MODE_READ_ONLY : SQL_MODE_READ_WRITE), 0);
  }
}

// A driver whose database cannot change its catalogue may still say that it has.
void Connection::ApplyCatalogue(const TQString& name) {
  // The comparison is exact, so a name that differs only in case still goes to the driver; the
  // check afterwards accepts either case.
  if (ReadInfo(SQL_DATABASE_NAME) == name) return;
  handle_->Call(SQLSetConnectAttr, SQL_ATTR_CURRENT_CATALOG, AsChars(ToDatabase(name)), SQL_NTS);
  Require(ReadInfo(SQL_DATABASE_NAME).CompareNoCase(name) == 0, kNotSupported);
}

TQString Connection::GetInfo(SqlInfo item) const {
  switch (item) {
    case SqlInfo::ConnectionName:
      return definition_.name;
    case SqlInfo::RdbmsName:
      // Works without a connection too, since GetDialect then goes by the login.
      return definition_.rdbms.IsEmpty() ? TQString(GetDialect().rdbms) : definition_.rdbms;
    case SqlInfo::ConnectionKind:
      return TQString(std::to_string(static_cast<int>(definition_.kind)));
    case SqlInfo::ProductName:
      return ReadInfo(SQL_DBMS_NAME);
    case SqlInfo::ProductVersion:
      return ReadInfo(SQL_DBMS_VER);
    case SqlInfo::UserName:
      return ReadInfo(SQL_USER_NAME);
    case SqlInfo::IdentifierQuote:
      // ODBC answers with a blank where identifiers cannot be quoted.
      return ReadInfo(SQL_IDENTIFIER_QUOTE_CHAR) -= ' ';
    case SqlInfo::PatternEscape:
      return ReadInfo(SQL_SEARCH_PATTERN_ESCAPE);
    case SqlInfo::DatePattern:
      return kDatePattern;
  }
  Fail(kBadArgument);
}

TQSuccess Connection::FillVariables(TQSqlVariableSink& variables) const {
  constexpr std::pair<const char*, SQLUSMALLINT> kVariables[] = {
      {"DBUSER", SQL_USER_NAME}, {"DBDATABASE", SQL_DATABASE_NAME}, {"DBSERVER", SQL_SERVER_NAME}};
  for (const auto& [name, item] : kVariables) {
    // Stops at the first variable refused; those before it stay set.
    if (!variables.SetVariable(name, ReadInfo(item))) return TQSuccess::Failure();
  }
  return TQSuccess::Ok();
}

TQString Connection::Quote(const TQString& value) const {
  const std::string_view text = value.View();
  // Only a text with a backslash depends on the product's rule, so others can be quoted even where
  // the rule is unknown.
  const auto rule = text.find('\\') == text.npos ? Dialect::Backslash::Plain : GetDialect().backslash;
  Require(rule != Dialect::Backslash::Unknown, kCannotQuote);
  Require(text.find('\0') == text.npos, kNulInText);

  const bool escapes = rule == Dialect::Backslash::EscapedAfterE;
  std::string literal = escapes ? "E'" : "'";
  // The text it's becomes 'it''s'. Where backslashes are escaped, a\b becomes E'a\\b'; elsewhere
  // the backslash is copied once.
  for (const char c : text) literal.append(c == '\'' || (c == '\\' && escapes) ? 2 : 1, c);
  return ToString(literal + '\'');
}

const Handle& Connection::GetHandle() const {
  Require(handle_.has_value(), kNotConnected);
  return *handle_;
}

const Dialect& Connection::GetDialect() const { return dialect_ ? *dialect_ : Login(definition_.login).GetDialect(); }

bool Connection::ReadsValuesWithinBlocks() const {
  // SQL_GD_BLOCK says that SQLGetData can read a row within a block of several rows.
  SQLUINTEGER abilities = 0;
  GetHandle().Call(SQLGetInfo, SQL_GETDATA_EXTENSIONS, &abilities, sizeof abilities, nullptr);
  return (abilities & SQL_GD_BLOCK) != 0;
}

}  // namespace tq::odbc
