#pragma once

#include <concepts>
#include <cstdint>

#include "corekit/bus_client.h"
#include "corekit/first.h"
#include "corekit/string.h"

// What a message asks for. An agent may define further commands of its own, which the bus passes on unchanged.
enum class BusCommand : uint32_t {
  FirstMessage = 0,  // makes a dynamic agent load its implementation
  Create = 1,
  Release = 2,       // of an object that the agent handed out
  ReleaseAgent = 3,  // answered by the bus: the agent lets go of what it has loaded, and stays registered
  QueryAgent = 4,    // answered by the bus: succeeds unless the agent is there and is not loaded
  Open = 5,
  QueryResource = 6,
  QueryResourceAgain = 7,
  Close = 8,
  Lock = 9,
  Unlock = 10,
  Save = 11,
  GetContext = 19,  // the agent puts its TQAgentContext into the reply
};

// A message's data word: the client who sends it or, where the agent expects one, a number.
class TQBusData {
 public:
  TQBusData(const TQBusClient* client) : word_(reinterpret_cast<intptr_t>(client)) {}
  TQBusData(std::integral auto number) : word_(number) {}

  intptr_t GetWord() const { return word_; }

 private:
  intptr_t word_;
};

// A request to one agent. The sender builds it on its stack, sends it with TQBus_SendMessage, and finds the agent's
// answer in it, along with a TQBusError if the agent named a reason for failing.
//
// The bus itself sends plain messages to any agent, so an agent checks with dynamic_cast before it reads the fields of
// a derived one.
class TQ_EXPORT TQBusMessage : public TQFirst {
 public:
  TQBusMessage(TQBusData data, uint32_t agent_number) : data_(data.GetWord()), agent_number_(agent_number) {}
  // An identifier that is not configured gives the number 0, which reaches no agent.
  TQBusMessage(TQBusData data, const TQString& agent_identifier);
  ~TQBusMessage() override;

  intptr_t GetData() const { return data_; }
  void SetData(TQBusData data) { data_ = data.GetWord(); }
  // The data word, of a message that was given a client.
  TQBusClient* GetClient() const { return reinterpret_cast<TQBusClient*>(data_); }

  uint32_t GetAgentNumber() const { return agent_number_; }
  uint32_t SetAgentNumber(uint32_t number) { return agent_number_ = number; }

  BusCommand GetCommand() const { return command_; }
  TQBusMessage& SetCommand(BusCommand command) {
    command_ = command;
    return *this;
  }
  TQBusMessage& SetCreate() { return SetCommand(BusCommand::Create); }
  TQBusMessage& SetGetContext() { return SetCommand(BusCommand::GetContext); }

  // The message does not own it.
  TQFirst* GetReply() const { return reply_; }
  TQFirst* SetReply(TQFirst* reply) { return reply_ = reply; }

 private:
  intptr_t data_;
  uint32_t agent_number_;
  BusCommand command_ = BusCommand::FirstMessage;
  TQFirst* reply_ = nullptr;
};

// A request that creates, names or gives back a service object. The message never deletes that object.
class TQ_EXPORT TQBusObjectMessage : public TQBusMessage {
 public:
  TQBusObjectMessage(TQBusData data, const TQString& agent_identifier) : TQBusMessage(data, agent_identifier) {}
  ~TQBusObjectMessage() override;

  TQFirst* GetObject() const { return object_; }
  // Null also when the object is of another class.
  template <class Service>
  Service* GetObjectAs() const {
    return dynamic_cast<Service*>(object_);
  }
  TQFirst* SetObject(TQFirst* object) { return object_ = object; }

  TQBusObjectMessage& SetRelease(TQFirst* object) { return SetRequest(BusCommand::Release, object); }
  TQBusObjectMessage& SetReleaseAgent() { return SetRequest(BusCommand::ReleaseAgent, nullptr); }
  TQBusObjectMessage& SetQueryAgent() { return SetRequest(BusCommand::QueryAgent, nullptr); }
  TQBusObjectMessage& SetOpen() { return SetRequest(BusCommand::Open, nullptr); }

 private:
  TQBusObjectMessage& SetRequest(BusCommand command, TQFirst* object) {
    SetCommand(command);
    object_ = object;
    return *this;
  }

  TQFirst* object_ = nullptr;
};
