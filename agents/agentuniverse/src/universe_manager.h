/*
 * Keeps the universes that a client can use in one list and answers requests to open, import,
 * describe or identify them by index, id or identifier. The descriptors belong to the manager, and
 * what it hands out are pointers to them. Entries on loan from the user context are held apart
 * from these and have to be given back.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "agentbus/universe_manager.h"
#include "repodefs/universe_descriptor.h"

namespace tq {

class TQUniverseManager final : public TQUniverseManagerClient {
 public:
  void SetUp(TQBusClient* client) override;
  void Clear(TQBusClient* client) override;
  // In the tests the first call after SetUp returns 0 and the second returns 1 without asking the
  // repository again.
  int32_t Load(TQBusClient* client) override;
  void Reserved(intptr_t, intptr_t) override {}
  int32_t Reload(TQBusClient* client) override { return Rebuild(/*refresh=*/true, client); }
  bool HasUniverses() const override { return known_.GetCount() > 0; }
  TQUniverseList* GetUniverses() override { return &known_; }
  // The result isn't the number of entries put in the list: the listing test gets 5 back while the
  // list holds 3.
  int32_t GetUniversesOfRepository(uint32_t repository_id, TQUniverseList& list) const override;
  TQUniverseDocument* OpenUniverseAt(int32_t index, TQBusClient* client) override;
  TQSuccess CloseUniverse(TQUniverseDocument* document, TQBusClient* client) override;
  TQSuccess ImportUniverseById(uint32_t universe_id, TQBusClient* client) override;
  TQSuccess ImportUniverseAt(int32_t index, TQBusClient* client) override;
  TQSuccess ImportUniversesById(const TQArrayULong& universe_ids, TQBusClient* client) override;
  TQSuccess ImportUniversesAt(const TQArrayULong& indexes, TQBusClient* client) override;
  TQUniverseDocument* OpenUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) override;
  TQSuccess ImportUniverse(TQUniverseIdentifier& identifier, TQBusClient* client) override;
  TQUniverseDescriptor* GetDescriptorAt(int32_t index) const override;
  // A lookup may change the identifier it is given: with no namesake to offer, it comes back
  // invalid.
  TQUniverseDescriptor* FindDescriptor(TQUniverseIdentifier& identifier) override;
  TQSuccess GetDocumentIdentifier(const TQUniverseDocument* document, TQUniverseIdentifier& identifier) const override;
  TQSuccess ReadDescriptor(TQUniverseIdentifier& identifier, TQUniverseDescriptor& descriptor,
                           TQBusClient* client) override;
  UniverseStatus GetStatus(TQUniverseIdentifier& identifier) override;
  bool IsAvailable() const override { return true; }
  UniverseAccess CheckAccess(const TQTextsRecord& record, TQBusClient* client) override;
  TQUniverseIdentifier RegisterDocument(const TQUniverseDocument* document, const TQString& folder_name) override;
  TQSuccess RunDialog(widgets::Window* parent, const TQString& title, const TQUniverseList& universes,
                      TQUniverseIdentifier& choice) override;
  TQSuccess RunDocumentDialog(widgets::Window* parent, const TQString& title, const TQUniverseDocument* document,
                              const TQString& remark) override;
  TQSuccess RunDocumentDialog2(widgets::Window* parent, const TQString& title, const TQString& question,
                               const TQUniverseDocument* document, uint32_t& object_id) override;
  TQSuccess RunDocumentDialog3(const TQUniverseDocument* document, uint32_t object_id,
                               widgets::Window* parent) override;

 private:
  // The local universe that stands in for one that a document asked for.
  struct TQUniverseMapping {
    TQUniverseIdentifier wanted;
    TQUniverseIdentifier resolved;
  };

  int32_t Rebuild(bool refresh, TQBusClient* client);
  void ListRepository(bool refresh, TQBusClient* client);
  // The list gets the address of the copy in the deque, not of the argument. A deque that grows at
  // its end leaves its elements in place, so earlier pointers stay good; a vector could move them.
  void Add(const TQUniverseDescriptor& universe) { known_.Add(&descriptors_.emplace_back(universe)); }
  void ImportOutdated(TQBusClient* client);
  std::optional<TQUniverseIdentifier> ResolveIdentifier(TQUniverseIdentifier& wanted);
  // Being const, it can't add to mappings_, so remembering a choice falls to a non-const method.
  std::optional<TQUniverseIdentifier> ChooseNamesake(TQUniverseIdentifier& wanted) const;
  // The auto parameter makes this a member template, so its body must be visible wherever it is
  // called.
  TQSuccess ShowDocument(const TQUniverseDocument* document, auto show) const;

  bool refreshes_ = false;
  // Declared before known_, so it is destroyed after the list that points into it.
  std::deque<TQUniverseDescriptor> descriptors_;
  TQUniverseList known_;          // points to them
  TQUniverseList in_repository_;  // lent by the user context
  std::vector<TQUniverseMapping> mappings_;
};

}  // namespace tq
