#pragma once

#include <cstdint>

#include "agentbus/message.h"

class TQUniverseDescriptor;
class TQUniverseDocument;
class TQUniverseIdentifier;

inline constexpr char kTQUniverseAgent[] = "UNV_MNG";

// How a universe's file stands to what the repository holds.
enum class UniverseStatus : uint32_t {
  Local = 0,     // no repository lists it
  Missing = 1,   // listed, and there is no file
  Outdated = 2,  // the file is older than the repository's
  Current = 3,
  Unknown = 4,  // the manager has no such universe
};

// Knows the universes on this machine. A session keeps one: see TQUserContext::GetUniverseManager. It learns who the
// user is from the client that each operation is given.
class TQ_EXPORT TQUniverseManagerClient : public TQFirst {
 public:
  ~TQUniverseManagerClient() override;

  // The session calls these when it has opened, and before it closes.
  virtual void SetUp(TQBusClient* client) = 0;
  virtual void Clear(TQBusClient* client) = 0;

  // Makes the list of universes, unless it has one that need not be refreshed.
  virtual int32_t Load(TQBusClient* client) = 0;
  virtual bool HasUniverses() const = 0;

  // Gives back a document that was opened.
  virtual TQSuccess CloseUniverse(TQUniverseDocument* document, TQBusClient* client) = 0;
  // Imports the universe first if its file is missing or outdated. Null on failure.
  virtual TQUniverseDocument* OpenUniverse(const TQUniverseIdentifier& universe, TQBusClient* client) = 0;

  // The known universe that the identifier stands for, or null. The manager owns it.
  virtual TQUniverseDescriptor* FindDescriptor(const TQUniverseIdentifier& universe) = 0;
  virtual UniverseStatus GetStatus(const TQUniverseIdentifier& universe) = 0;
};

// Create brings back a new manager as the object, and Release deletes it.
class TQ_EXPORT TQUniverseManagerMessage : public TQBusObjectMessage {
 public:
  explicit TQUniverseManagerMessage(TQBusData data) : TQBusObjectMessage(data, kTQUniverseAgent) {}
  ~TQUniverseManagerMessage() override;
};
