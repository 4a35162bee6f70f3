/*
 * Gives a fixed answer to every question and ignores the arguments: pointers are null, counts are
 * 0 and other results are mostly default values. It keeps no state, so the calls may come in any
 * order and one object can serve several clients.
 */
#pragma once

#include "agentbus/universe_manager.h"
#include "repodefs/universe_identifier.h"

namespace tq::test {

// A universe manager that knows no universes. Derive from it for the answers that a test needs.
class FakeUniverseManager : public TQUniverseManagerClient {
 public:
  void SetUp(TQBusClient*) override {}
  void Clear(TQBusClient*) override {}
  int32_t Load(TQBusClient*) override { return 0; }
  void Reserved(intptr_t, intptr_t) override {}
  int32_t Reload(TQBusClient*) override { return 0; }
  bool HasUniverses() const override { return false; }
  // Null and not an empty list, which agrees with HasUniverses. A caller that does not ask that
  // first must cope with null.
  TQUniverseList* GetUniverses() override { return nullptr; }
  // The caller's list is not cleared, so entries from before the call stay in it.
  int32_t GetUniversesOfRepository(uint32_t, TQUniverseList&) const override { return 0; }
  TQUniverseDocument* OpenUniverseAt(int32_t, TQBusClient*) override { return nullptr; }
  TQSuccess CloseUniverse(TQUniverseDocument*, TQBusClient*) override { return {}; }
  TQSuccess ImportUniverseById(uint32_t, TQBusClient*) override { return {}; }
  TQSuccess ImportUniverseAt(int32_t, TQBusClient*) override { return {}; }
  TQSuccess ImportUniversesById(const TQArrayULong&, TQBusClient*) override { return {}; }
  TQSuccess ImportUniversesAt(const TQArrayULong&, TQBusClient*) override { return {}; }
  TQUniverseDocument* OpenUniverse(TQUniverseIdentifier&, TQBusClient*) override { return nullptr; }
  TQSuccess ImportUniverse(TQUniverseIdentifier&, TQBusClient*) override { return {}; }
  TQUniverseDescriptor* GetDescriptorAt(int32_t) const override { return nullptr; }
  TQUniverseDescriptor* FindDescriptor(TQUniverseIdentifier&) override { return nullptr; }
  TQSuccess GetDocumentIdentifier(const TQUniverseDocument*, TQUniverseIdentifier&) const override { return {}; }
  // The descriptor is not filled in; a test that reads it afterwards sees what it held before.
  TQSuccess ReadDescriptor(TQUniverseIdentifier&, TQUniverseDescriptor&, TQBusClient*) override { return {}; }
  UniverseStatus GetStatus(TQUniverseIdentifier&) override { return UniverseStatus::Unknown; }
  // Present although empty, so code that asks this first goes on to the other calls.
  bool IsAvailable() const override { return true; }
  UniverseAccess CheckAccess(const TQTextsRecord&, TQBusClient*) override { return UniverseAccess::Denied; }
  // Nothing is remembered, so a later GetDocumentIdentifier does not know the document.
  TQUniverseIdentifier RegisterDocument(const TQUniverseDocument*, const TQString&) override { return {}; }
  // Opens no window and returns at once, with the identifier as the caller passed it.
  TQSuccess RunDialog(widgets::Window*, const TQString&, const TQUniverseList&, TQUniverseIdentifier&) override {
    return {};
  }
  TQSuccess RunDocumentDialog(widgets::Window*, const TQString&, const TQUniverseDocument*, const TQString&) override {
    return {};
  }
  // The number passed by reference is not written, so the caller must give it a value beforehand.
  TQSuccess RunDocumentDialog2(widgets::Window*, const TQString&, const TQString&, const TQUniverseDocument*,
                               uint32_t&) override {
    return {};
  }
  TQSuccess RunDocumentDialog3(const TQUniverseDocument*, uint32_t, widgets::Window*) override { return {}; }
};

}  // namespace tq::test
