#pragma once

#include <utility>

#include "agentbus/message.h"
#include "containerstore/node.h"
#include "providermsgs/data_provider.h"

inline constexpr char kTQProviderAgent[] = "DP";

// A request to the "DP" agent. The same message borrows a provider and gives it back:
//
//   TQProviderMessage message(client);
//   if (!TQBus_SendMessage(message.SetKind(kTQStoredProvider).SetOpen(node))) return ...;
//   message.GetProvider()->Run(store);
//   TQBus_SendMessage(message.SetClose());
class TQ_EXPORT TQProviderMessage : public TQBusMessage {
 public:
  explicit TQProviderMessage(TQBusData data) : TQBusMessage(data, kTQProviderAgent) {}
  ~TQProviderMessage() override;

  const TQString& GetKind() const { return kind_; }
  TQProviderMessage& SetKind(const TQString& kind) {
    kind_ = kind;
    return *this;
  }

  // Hand out a new provider that is to live in the node; the one that lives there.
  TQProviderMessage& SetCreate(TQContainerNodePtr node) { return SetRequest(BusCommand::Create, std::move(node)); }
  TQProviderMessage& SetOpen(TQContainerNodePtr node) { return SetRequest(BusCommand::Open, std::move(node)); }
  // Writes the provider's changes to its node, for the client to commit. It is deleted even when that fails.
  TQProviderMessage& SetClose() { return SetRequest(BusCommand::Close, nullptr); }

  const TQContainerNodePtr& GetNode() const { return node_; }

  // The message never owns it.
  TQDataProvider* GetProvider() const { return provider_; }
  void SetProvider(TQDataProvider* provider) { provider_ = provider; }

 private:
  TQProviderMessage& SetRequest(BusCommand command, TQContainerNodePtr node);

  TQString kind_;
  TQContainerNodePtr node_;
  TQDataProvider* provider_ = nullptr;
};
