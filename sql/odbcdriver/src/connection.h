#pragma once

#include <optional>
#include <vector>

#include "dialect.h"
#include "handle.h"
#include "setup_dialog.h"
#include "sqlhub/types.h"

class TQInArchive;
class TQOutArchive;
class TQSqlConnection;

namespace tq::odbc {

class Cursor;

// The operations of this class and of Cursor are those that sqlhub/driver.h describes, except that they fail by
// throwing.
class Connection {
 public:
  Connection(const TQString& layer, TQSqlConnection* owner) : layer_(layer), owner_(owner) {}
  ~Connection() { Disconnect(); }

  // What the last operation left.
  Diagnostics& GetDiagnostics() { return diagnostics_; }
  // Keeps the connection out of the pool if the failure shows that the server is gone.
  void NoteFailure(const Diagnostics& failure);

  TQSuccess Connect();
  void Disconnect() noexcept;
  void EndTransaction(SqlTransactionEnd end);

  Definition& GetDefinition() { return definition_; }
  void Save(TQOutArchive& archive) const;
  void Load(TQInArchive& archive);
  TQSuccess SetUp(widgets::Window* parent, const TQString& login, const TQString& parameters,
                  const TQConnectionOptions& options);

  void SetOption(SqlConnectionOption option, intptr_t value);
  intptr_t GetOption(SqlConnectionOption option) const;
  void SetOption(SqlConnectionTextOption option, const TQString& value);
  TQString GetOption(SqlConnectionTextOption option) const;
  TQString GetInfo(SqlInfo item) const;
  TQSuccess FillVariables(TQSqlVariableSink& variables) const;
  TQString Quote(const TQString& value) const;

  // For its cursors. Those that have enlisted are closed when it disconnects.
  void Enlist(Cursor& cursor) { cursors_.push_back(&cursor); }
  void Dismiss(Cursor& cursor) { std::erase(cursors_, &cursor); }
  const Handle& GetHandle() const;
  const Dialect& GetDialect() const;
  bool ReadsValuesWithinBlocks() const;

 private:
  void Open(const std::string& connect_string);
  void Execute(const std::string& statement);
  void ApplyAutoCommit(bool on);
  void ApplyReadOnly(bool on);
  void ApplyCatalogue(const TQString& name);
  TQString ReadInfo(SQLUSMALLINT item) const { return GetHandle().ReadText(SQLGetInfo, item); }

  TQString layer_;
  TQSqlConnection* owner_;
  Definition definition_;
  bool auto_commit_ = true;
  bool read_only_ = false;
  intptr_t login_time_out_ = 0;
  TQString catalogue_;

  Diagnostics diagnostics_;
  // Each connection has its own environment, so that threads share nothing.
  std::optional<Handle> environment_;
  std::optional<Handle> handle_;
  const Dialect* dialect_ = nullptr;  // the product's, while connected
  std::vector<Cursor*> cursors_;
};

}  // namespace tq::odbc
