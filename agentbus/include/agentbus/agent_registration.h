#pragma once

#include <cstdint>
#include <memory>

#include "agentbus/agent_context.h"
#include "agentbus/message.h"
#include "corekit/bus_client.h"
#include "corekit/string.h"

class TQModuleHolder;

// The base of every agent: the object that serves the messages addressed to one agent number. A factory
// (agentbus/entry_points.h) makes it and sets its number; from then on the bus owns it. See docs/agents.md.
class TQ_EXPORT TQAgentRegistration : public TQBusClient {
 public:
  explicit TQAgentRegistration(const TQString& line);
  TQAgentRegistration(const TQAgentRegistration&) = delete;
  TQAgentRegistration& operator=(const TQAgentRegistration&) = delete;
  ~TQAgentRegistration() override;

  // Gets every command but ReleaseAgent and QueryAgent, on the sender's thread. It may send messages of its own, but
  // must not have itself released or unregistered.
  virtual TQSuccess ProcessMessage(TQBusMessage& message) = 0;
  // Called when the bus starts, and possibly more than once. Makes a context, if there is none, and lends it the
  // agent's catalogue.
  virtual TQSuccess Init();
  // Called for ReleaseAgent, and before the bus deletes the agent. Deletes the context.
  virtual TQSuccess Release();
  // The answer to QueryAgent.
  virtual bool IsLoaded() const { return true; }

  // The line of "AgentDll List" that the agent comes from, without a leading "@".
  const TQString& GetLine() const { return line_; }

  // The base name of the agent's resource file, if it has one.
  const TQString& GetModule() const { return module_; }
  void SetModule(const TQString& module) { module_ = module; }

  uint32_t GetAgentNumber() const { return agent_number_; }
  void SetAgentNumber(uint32_t number) { agent_number_ = number; }

  // Null before Init and after Release.
  TQAgentContext* GetContext() const { return context_.get(); }

  // The agent's own catalogue, which outlives its contexts. Without a first holder there is none, and this fails.
  TQSuccess InitCatalogue(const TQModuleHolder* first, const TQModuleHolder* second);
  TQMessageCatalogue* GetCatalogue() const { return catalogue_.get(); }

 protected:
  // For an agent with a context class of its own. Deletes the context that it replaces.
  void SetContext(std::unique_ptr<TQAgentContext> context);

  // The answer to BusCommand::GetContext. Fails when there is no context.
  TQSuccess ReplyWithContext(TQBusMessage& message) const;

 private:
  bool IsCatalogueLent() const;

  TQString line_;
  TQString module_;
  uint32_t agent_number_ = 0;
  std::unique_ptr<TQMessageCatalogue> catalogue_;
  std::unique_ptr<TQAgentContext> context_;
};
