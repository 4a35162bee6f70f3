#pragma once

#include <cstdint>

#include "agentbus/message.h"

// The "UX" agent, which a host serves if it has a repository.

class TQUniverseList;

inline constexpr char kTQUniverseExchangeAgent[] = "UX";

// Whether the universes have files on this machine already.
enum class UniverseImportMode : int32_t { Add = 0, Replace = 1 };

class TQ_EXPORT TQUniverseExchange : public TQFirst {
 public:
  // Copies each universe from the repository into its folder of the universes directory.
  virtual TQSuccess Import(const TQUniverseList& universes, UniverseImportMode mode) = 0;
};

// Create brings back an exchange as the object, and Release gives it back.
class TQ_EXPORT TQUniverseExchangeRequest : public TQBusObjectMessage {
 public:
  explicit TQUniverseExchangeRequest(TQBusData data) : TQBusObjectMessage(data, kTQUniverseExchangeAgent) {}
};
