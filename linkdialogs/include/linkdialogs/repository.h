#pragma once

#include <cstdint>

#include "agentbus/message.h"
#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/record_field.h"

class TQListLPTQFirst;

// What a host with a repository implements, to keep connections there. Nothing here needs linkdialogs to be linked.

inline constexpr char kTQRepositoryAgent[] = "REPOSITORY";

// A request to the "REPOSITORY" agent. Create, with 1 as both the value and the parameter, brings back a TQRepository.
// Release, with the value 0, gives it back.
class TQ_EXPORT TQRepositoryMessage : public TQBusObjectMessage {
 public:
  TQRepositoryMessage(TQBusData data, uint32_t value) : TQBusObjectMessage(data, kTQRepositoryAgent), Value_(value) {}

  TQ_FIELD(uint32_t, Parameter)
  TQ_FIELD(uint32_t, Value)
  // When the agent does not answer with success, this is the outcome. It starts as a failure.
  TQ_FIELD(TQSuccess, Result)
  // For the agent to use as it likes.
  TQ_FIELD(TQString, Text)
};

class TQ_EXPORT TQRepositoryConnectKey : public TQFirst {
 public:
  explicit TQRepositoryConnectKey(uint32_t id) : Id_(id) {}

  TQ_FIELD(uint32_t, Id)
};

// Beware: the connect and parameter strings are in the clear, passwords included.
class TQ_EXPORT TQRepositoryConnectRecord : public TQFirst {
 public:
  TQ_FIELD(uint32_t, Id)
  TQ_FIELD(uint32_t, Owner)
  TQ_FIELD(TQString, Name)
  TQ_FIELD(TQString, NetworkLayer)
  TQ_FIELD(TQString, Rdbms)
  TQ_FIELD(TQString, Connect)
  TQ_FIELD(TQString, Parameters)
};

// An open line to the repository.
class TQ_EXPORT TQRepositoryLink : public TQFirst {
 public:
  // Appends a TQRepositoryConnectRecord for every connection, whoever owns it. They go back through the release.
  virtual TQSuccess ListConnections(TQListLPTQFirst& records) = 0;
  virtual TQSuccess ReleaseConnections(TQListLPTQFirst& records) = 0;

  // Every change lies between these two. When the end fails, none of them counts.
  virtual TQSuccess BeginChanges() = 0;
  virtual TQSuccess EndChanges() = 0;

  // Fills in the record's id.
  virtual TQSuccess AddConnection(TQRepositoryConnectRecord& record) = 0;
  virtual TQSuccess UpdateConnection(const TQRepositoryConnectRecord& record) = 0;
  virtual TQSuccess RemoveConnection(const TQRepositoryConnectKey& key) = 0;
};

class TQ_EXPORT TQRepository : public TQFirst {
 public:
  // The repository keeps ownership of its links.
  virtual TQSuccess OpenLink(TQRepositoryLink*& link) = 0;
  virtual TQSuccess CloseLink(TQRepositoryLink* link) = 0;
};
