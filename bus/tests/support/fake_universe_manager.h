#pragma once

#include "agentbus/universe_manager.h"

namespace tq::test {

// A universe manager that knows no universes. Derive from it for the answers that a test needs.
class FakeUniverseManager : public TQUniverseManagerClient {
 public:
  void SetUp(TQBusClient*) override {}
  void Clear(TQBusClient*) override {}
  int32_t Load(TQBusClient*) override { return 0; }
  bool HasUniverses() const override { return false; }
  TQSuccess CloseUniverse(TQUniverseDocument*, TQBusClient*) override { return TQSuccess::Failure(); }
  TQUniverseDocument* OpenUniverse(const TQUniverseIdentifier&, TQBusClient*) override { return nullptr; }
  TQUniverseDescriptor* FindDescriptor(const TQUniverseIdentifier&) override { return nullptr; }
  UniverseStatus GetStatus(const TQUniverseIdentifier&) override { return UniverseStatus::Unknown; }
};

}  // namespace tq::test
