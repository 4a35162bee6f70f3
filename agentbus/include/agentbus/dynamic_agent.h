#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "agentbus/agent_registration.h"
#include "agentbus/entry_points.h"

class TQDynamicLibrary;

// An agent whose implementation is in another library, which it loads on its first message and unloads when it is
// released. Its line begins "#factory#implementation#", or the same with "$".
class TQ_EXPORT TQDynamicAgentRegistration : public TQAgentRegistration {
 public:
  explicit TQDynamicAgentRegistration(const TQString& line);
  ~TQDynamicAgentRegistration() override;

  // When the implementation cannot be loaded, the message fails with an error that says why, and the next tries again.
  TQSuccess ProcessMessage(TQBusMessage& message) override;
  // Fails, and stays loaded, when the implementation refuses.
  TQSuccess Release() override;
  bool IsLoaded() const override { return library_ != nullptr; }

  const TQString& GetFactoryLibraryName() const { return factory_library_name_; }
  const TQString& GetImplementationLibraryName() const { return implementation_library_name_; }

  // What the implementation's entry points are given.
  uint16_t GetIndex() const { return index_.value_or(0); }

 protected:
  // One of several that share an implementation.
  TQDynamicAgentRegistration(uint16_t index, const TQString& line);

 private:
  void ReadLibraryNames(std::string_view markers);
  TQSuccess FirstProcessMessage(TQBusMessage& message);
  TQString BindImplementation();
  TQString DescribeRefusedInit() const;
  TQString DescribeRefusedIndex() const;

  TQString factory_library_name_;
  TQString implementation_library_name_;
  TQProcessFunction* process_ = nullptr;
  std::unique_ptr<TQDynamicLibrary> library_;
  std::optional<uint16_t> index_;
};

// One of several agents with the same implementation library. Its line begins "*factory*implementation*", or the same
// with "!".
class TQ_EXPORT TQMultipleDynamicAgentRegistration : public TQDynamicAgentRegistration {
 public:
  TQMultipleDynamicAgentRegistration(uint16_t index, const TQString& line) : TQDynamicAgentRegistration(index, line) {}
};

// The agents that the bus library's own factories make, for implementations that have no factory.

class TQ_EXPORT TQGenericDynamicAgent : public TQDynamicAgentRegistration {
 public:
  TQGenericDynamicAgent(const TQString& line, const TQString& identifier, const TQString& module);
};

class TQ_EXPORT TQGenericMultipleDynamicAgent : public TQMultipleDynamicAgentRegistration {
 public:
  TQGenericMultipleDynamicAgent(uint16_t index, const TQString& line, const TQString& identifier,
                                const TQString& module);
};
