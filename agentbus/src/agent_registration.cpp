#include "agentbus/agent_registration.h"

#include <utility>

#include "corekit/message_catalogue.h"

TQAgentRegistration::TQAgentRegistration(const TQString& line) : line_(line) {}

TQAgentRegistration::~TQAgentRegistration() { SetContext(nullptr); }

TQSuccess TQAgentRegistration::Init() {
  if (!context_) context_ = std::make_unique<TQAgentContext>(catalogue_.get());
  return TQSuccess::If(context_ != nullptr);
}

TQSuccess TQAgentRegistration::Release() {
  SetContext(nullptr);
  return TQSuccess::Ok();
}

TQSuccess TQAgentRegistration::InitCatalogue(const TQModuleHolder* first, const TQModuleHolder* second) {
  TQMessageCatalogue* catalogue = first ? TQCreateComponent(first, second) : nullptr;
  if (IsCatalogueLent()) context_->SetCatalogue(catalogue);
  catalogue_.reset(catalogue);
  return TQSuccess::If(catalogue != nullptr);
}

void TQAgentRegistration::SetContext(std::unique_ptr<TQAgentContext> context) {
  // Or the context would delete it.
  if (IsCatalogueLent()) context_->SetCatalogue(nullptr);
  context_ = std::move(context);
}

TQSuccess TQAgentRegistration::ReplyWithContext(TQBusMessage& message) const {
  return TQSuccess::If(message.SetReply(GetContext()) != nullptr);
}

bool TQAgentRegistration::IsCatalogueLent() const {
  return catalogue_ && context_ && context_->GetCatalogue() == catalogue_.get();
}
