#pragma once

#include <cstdint>
#include <memory>

#include "promptvars/formatting_context.h"
#include "providermsgs/frame_loader.h"

class TQBorrowedConnection;
class TQBusClient;
class TQRdbmsConnect;
class TQSqlManagerRequest;
class TQVariableServer;

// The error code when the user has cancelled a query's questions, or could not be asked.
inline constexpr uint16_t kTQUnansweredPrompt = 100;

// Runs queries into local data stores, on a connection that it borrows from the "STQ" agent. It must end before the bus
// stops.
//
//   TQSqlSession session(client);
//   if (!session.Connect(connection) || !session.SubstitutePrompts(sql, variables) ||
//       !session.LoadFrame(sql, store, "sales")) Report(session.GetErrorText());
class TQ_EXPORT TQSqlSession final : public TQFormattingContext {
 public:
  explicit TQSqlSession(TQBusClient* client);
  TQSqlSession(const TQSqlSession&) = delete;
  TQSqlSession& operator=(const TQSqlSession&) = delete;
  ~TQSqlSession() override;

  // With the definition's network layer, connect string and parameters. Ends the connection that there was.
  TQSuccess Connect(const TQRdbmsConnect& definition);

  // Asks the user for what the server cannot answer, and writes the answers into the text as this database wants them.
  // After a failure the text is as it was.
  TQSuccess SubstitutePrompts(TQString& sql, TQVariableServer& variables);

  // Executes the statement, and reads its rows as TQLoadFrame does.
  TQSuccess LoadFrame(const TQString& sql, TQLDB& store, const TQString& frame_name,
                      const TQLoadProgress& progress = nullptr);

  // With true, LoadFrame stores each character of a text that code page 1252 lacks as the nearest that it has, where
  // it would fail with the error code kTQLackingCharacter, and GetChangedTexts says where it has done so.
  void SetNearestCharacters(bool takes_nearest) { takes_nearest_ = takes_nearest; }
  // Of the last LoadFrame.
  const TQChangedTextList& GetChangedTexts() const { return changed_; }

  // Why the last operation that failed did so: the database's own message, where there is one.
  const TQString& GetErrorText() const { return error_; }

  TQString GetDatePattern() override;
  bool HasPlainBackslash() override;

 private:
  TQSuccess AskAndSubstitute(TQString& sql, TQVariableServer& variables);
  TQSuccess Fail(const TQString& reason, uint16_t error_code = 0);

  TQBusClient* client_;
  std::unique_ptr<TQSqlManagerRequest> sql_;
  std::unique_ptr<TQBorrowedConnection> connection_;  // null unless it is connected
  TQString error_;
  bool takes_nearest_ = false;
  TQChangedTextList changed_;
};
