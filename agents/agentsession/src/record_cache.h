#pragma once

#include <unordered_set>

#include "agentbus/repository_cache.h"

namespace tq {

class RecordCache final : public TQRepositoryCache {
 public:
  TQRepositoryRecord* LoadRecord(uint32_t id, TQBusClient* client) override;
  TQSuccess ReleaseRecord(TQRepositoryRecord* record, TQBusClient* client) override;
  TQSuccess ReloadRecord(TQRepositoryRecord* record, TQBusClient* client) override;
  TQRepositoryIdRecord* LoadIdRecord(uint32_t id, TQBusClient* client) override;
  TQSuccess ReleaseIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) override;
  TQSuccess ReloadIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) override;

 private:
  template <class Record>
  Record* Load(uint32_t id, const TQBusClient* client);
  template <class Record>
  TQSuccess Release(Record* record, const TQBusClient* client);
  template <class Record>
  TQSuccess Reload(Record* record, const TQBusClient* client);

  std::unordered_set<const TQFirst*> handed_out_;
};

}  // namespace tq
