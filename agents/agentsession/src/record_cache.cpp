#include "record_cache.h"

#include <memory>
#include <type_traits>

#include "agentbus/user_context.h"
#include "corekit/bus_client.h"
#include "repodefs/repository_record.h"

namespace tq {
namespace {

TQUserContext* GetLoader(const TQBusClient* client) { return client ? client->GetWord2() : nullptr; }

TQSuccess Fill(TQUserContext& loader, TQRepositoryRecord& record) { return loader.LoadRecord(record, 0); }
TQSuccess Fill(TQUserContext& loader, TQRepositoryIdRecord& record) { return loader.LoadIdRecord(record); }
void Empty(TQUserContext& loader, TQRepositoryRecord& record) { loader.ReleaseRecord(record); }
void Empty(TQUserContext& loader, TQRepositoryIdRecord& record) { loader.ReleaseIdRecord(record); }

}  // namespace

template <class Record>
Record* RecordCache::Load(uint32_t id, const TQBusClient* client) {
  TQUserContext* loader = GetLoader(client);
  auto record = std::make_unique<Record>();
  record->SetId(id);
  if (!loader || !Fill(*loader, *record)) return nullptr;
  handed_out_.insert(record.get());
  return record.release();
}

template <class Record>
TQSuccess RecordCache::Release(Record* record, const TQBusClient* client) {
  TQUserContext* loader = GetLoader(client);
  if (!loader || handed_out_.erase(record) == 0) return TQSuccess::Failure();
  Empty(*loader, *record);
  if constexpr (std::is_same_v<Record, TQRepositoryIdRecord>) delete record;
  return TQSuccess::Ok();
}

template <class Record>
TQSuccess RecordCache::Reload(Record* record, const TQBusClient* client) {
  TQUserContext* loader = GetLoader(client);
  if (!loader || !record) return TQSuccess::Failure();
  const uint32_t id = record->GetId();
  Empty(*loader, *record);
  record->SetId(id);
  if (Fill(*loader, *record).IsSuccess()) return TQSuccess::Ok();
  Release(record, client);
  return TQSuccess::Failure();
}

TQRepositoryRecord* RecordCache::LoadRecord(uint32_t id, TQBusClient* client) {
  return Load<TQRepositoryRecord>(id, client);
}

TQSuccess RecordCache::ReleaseRecord(TQRepositoryRecord* record, TQBusClient* client) {
  return Release(record, client);
}

TQSuccess RecordCache::ReloadRecord(TQRepositoryRecord* record, TQBusClient* client) { return Reload(record, client); }

TQRepositoryIdRecord* RecordCache::LoadIdRecord(uint32_t id, TQBusClient* client) {
  return Load<TQRepositoryIdRecord>(id, client);
}

TQSuccess RecordCache::ReleaseIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) {
  return Release(record, client);
}

TQSuccess RecordCache::ReloadIdRecord(TQRepositoryIdRecord* record, TQBusClient* client) {
  return Reload(record, client);
}

}  // namespace tq
