#pragma once

#include <cstdint>
#include <memory>

#include "agentbus/agent_registration.h"
#include "corekit/ref_counted.h"

class TQDynamicLibrary;

// An entry of the bus's registry. This base does not own its agent.
class TQ_EXPORT TQRegisteredAgent : public TQFirst {
 public:
  explicit TQRegisteredAgent(TQAgentRegistration& agent, const TQString& configured_line = {})
      : agent_(&agent), configured_line_(configured_line) {}
  TQRegisteredAgent(const TQRegisteredAgent&) = delete;
  TQRegisteredAgent& operator=(const TQRegisteredAgent&) = delete;

  virtual TQSuccess ProcessMessage(TQBusMessage& message) { return agent_->ProcessMessage(message); }
  // The bus sends no message to an agent whose last Init failed, and fails the message with an error record instead.
  virtual TQSuccess Init() {
    const TQSuccess result = agent_->Init();
    has_failed_to_start_ = !result.IsSuccess();
    return result;
  }
  virtual TQSuccess Release() { return agent_->Release(); }
  virtual bool IsLoaded() const { return agent_->IsLoaded(); }

  TQAgentRegistration* GetAgent() const { return agent_; }
  const TQString& GetLine() const { return agent_->GetLine(); }
  uint32_t GetAgentNumber() const { return agent_->GetAgentNumber(); }
  const TQString& GetModule() const { return agent_->GetModule(); }

  // The line that makes the agent again, with the "@" that GetLine lacks. Empty when there is none.
  const TQString& GetConfiguredLine() const { return configured_line_; }
  bool HasFailedToStart() const { return has_failed_to_start_; }

 private:
  TQAgentRegistration* agent_;
  TQString configured_line_;
  bool has_failed_to_start_ = false;
};

// Owns the agent and the library that made it.
class TQ_EXPORT TQRegisteredAgentWithLibrary : public TQRegisteredAgent {
 public:
  TQRegisteredAgentWithLibrary(std::unique_ptr<TQAgentRegistration> agent, std::unique_ptr<TQDynamicLibrary> library,
                               const TQString& configured_line);
  ~TQRegisteredAgentWithLibrary() override;

 private:
  std::unique_ptr<TQDynamicLibrary> library_;
};

// A library that has made several agents. Its last user deletes it.
class TQ_EXPORT TQSharedAgentLibrary : public TQRefCounted {
 public:
  explicit TQSharedAgentLibrary(std::unique_ptr<TQDynamicLibrary> library);
  ~TQSharedAgentLibrary() override;

 private:
  std::unique_ptr<TQDynamicLibrary> library_;
};

// Owns the agent, and is a user of the library.
class TQ_EXPORT TQRegisteredAgentWithSharedLibrary : public TQRegisteredAgent {
 public:
  TQRegisteredAgentWithSharedLibrary(std::unique_ptr<TQAgentRegistration> agent, TQSharedAgentLibrary& library,
                                     const TQString& configured_line);
  ~TQRegisteredAgentWithSharedLibrary() override;

 private:
  TQSharedAgentLibrary* library_;
};
