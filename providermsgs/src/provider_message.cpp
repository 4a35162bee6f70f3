/*
 * Sets a request's command and node together, so that closing also lets go of the node.
 */
#include "providermsgs/provider_message.h"

TQDataProvider::~TQDataProvider() = default;

TQProviderMessage::~TQProviderMessage() = default;

TQProviderMessage& TQProviderMessage::SetRequest(BusCommand command, TQContainerNodePtr node) {
  SetCommand(command);
  node_ = std::move(node);
  return *this;
}
