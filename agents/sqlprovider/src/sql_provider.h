#pragma once

#include <cstdint>
#include <optional>

#include "containerstore/node.h"
#include "corekit/array.h"
#include "promptvars/variable_server.h"
#include "providermsgs/data_provider.h"

class TQUniverse;

namespace tq::providers {

// Runs the SQL text of a universe's object, or what the user has made of it. It keeps that text and the last answers to
// its prompts. The connection stays with the universe, so its password is stored nowhere else.
class SqlProvider final : public TQDataProvider {
 public:
  SqlProvider(TQBusClient& client, TQContainerNodePtr node) : client_(client), node_(std::move(node)) {}

  // Fails for a kind that it is not.
  TQSuccess Accept(const TQString& kind);
  TQSuccess ReadFromNode();
  // Does nothing unless there are changes.
  TQSuccess WriteToNode();

  TQSuccess Define(TQLDB& store, const TQProviderLink& link) override;
  TQSuccess Complete(TQLDB& store) override;
  TQSuccess Redefine(TQLDB& store, bool edited, const TQProviderLink& link) override;
  TQSuccess Run(TQLDB& store) override;

  TQVariableServer* GetVariableServer() override { return &variables_; }
  TQString GetQueryText() const override { return sql_; }
  TQString GetResultFrameName() const override;
  void GetResultColumnNames(TQArrayTQString& names) const override;

  TQSuccess OpenEditor(widgets::Window* parent) override;
  TQSuccess TakeOverEdit() override;

 private:
  template <class Use>
  TQSuccess UseUniverse(Use use);
  TQSuccess TakeTextFromUniverse();
  void SetText(const TQString& sql);
  TQSuccess Fail(const TQString& reason, TQSuccess failure = TQSuccess::Failure());
  TQSuccess TellUserOf(TQSuccess result) const;

  TQBusClient& client_;
  TQContainerNodePtr node_;

  TQUniverseIdentifier universe_;
  uint32_t object_id_ = 0;
  TQString sql_;
  bool is_users_text_ = false;
  TQArrayTQString column_names_;
  TQVariableServer variables_;

  bool has_changes_ = false;
  std::optional<TQString> edited_sql_;
  TQString last_error_;
};

}  // namespace tq::providers
