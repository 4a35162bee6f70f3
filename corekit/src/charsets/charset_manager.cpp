/*
 * Hands out conversion tables between character sets, built on demand from a data file of
 * fixed-size records and shared by key under a count of users. GetCharsetTable finds or builds a
 * table and adds a user, which the caller has to give back. A translater bundles the two tables
 * between one set and the interface set, and goes back through ReleaseCharsetInterfaceTranslater,
 * which drops both users. The records are read at the first need and then kept in the manager.
 */
#include "corekit/charset_manager.h"

#include <bit>
#include <utility>

#include "corekit/file_manager.h"
#include "corekit/trace.h"
#include "startup/service_slot.h"
#include "startup/services.h"

namespace {

// Records are read as they lie in the file.
constexpr uint32_t kRecordSize = 514;
// ReadRecords copies file bytes straight into these structs, so padding or another byte order
// would garble the codes without an error.
static_assert(sizeof(TQCharsetRecord) == kRecordSize && std::endian::native == std::endian::little);

// With 514 bytes a record, the largest file that passes holds 127 records, or 65278 bytes; 128
// would take 65792.
constexpr uint32_t kMaxFileSize = UINT16_MAX;
constexpr CharsetId kLastCharset = CharsetId::Dos852;

tq::ServiceSlot<TQCharsetManager> process_manager;

// Those who search traces know these messages as they are spelt.
TQSuccess Fail(const char* message) {
  kTQFaultTrace.Trace(message);
  return TQSuccess::Failure();
}

}  // namespace

// Texts are in code page 1252 whatever the user's locale is.
CharsetId TQGetInterfaceCharsetId() { return CharsetId::Windows1252; }

void TQCharsetTranslater::Convert(TQString& out, const TQString& in, uint32_t key) const {
  // An unknown key leaves `out` as it was, and does not copy `in` to it.
  if (const auto found = tables_.find(key); found != tables_.end()) found->second->Convert(out, in);
}

TQCharsetInterfaceTranslater::TQCharsetInterfaceTranslater(uint32_t to_key, const TQCharsetTable* to_table,
                                                           uint32_t from_key, const TQCharsetTable* from_table)
    : to_key_(to_key), from_key_(from_key) {
  // A refused translater keeps `tables_` empty, so Convert does nothing and the release knows that
  // there are no users to give back.
  if (!to_table || !from_table) {
    Fail("Invalid Parameters in TQCharsetInterfaceTranslater constructor!\n");
    return;
  }
  tables_[to_key] = to_table;
  tables_[from_key] = from_table;
}

TQCharsetManager::TQCharsetManager() = default;

TQCharsetManager::~TQCharsetManager() {
  for (const auto& [key, holder] : holders_) {
    if (!holder) {
      Fail("Founded a NULL Charset Table in Manager destruction!\n");
    } else if (!holder->RemoveUser()) {
      Fail("Deleting a Charset Table than someone still use!\n");
      // This has to happen here, since the map destroys the holders as soon as the destructor's
      // body ends.
      holder->DetachTable();
    }
  }
}

TQSuccess TQCharsetManager::GetCharsetRecord(CharsetId id, TQCharsetRecord& record) {
  // A failed load leaves `records_` unset, so the next call tries the file again. An empty file
  // counts as loaded: it fails here without a trace and is not read a second time.
  if ((!records_ && !LoadRecords()) || records_->empty()) return TQSuccess::Failure();
  const auto index = static_cast<size_t>(id);
  if (index >= records_->size()) return Fail("Charset not in File DATA CHARSET!\n");
  record = (*records_)[index];
  return TQSuccess::Ok();
}

TQSuccess TQCharsetManager::LoadRecords() {
  // `file_` is set just for the length of a load, so finding it set means that a load was asked
  // for within another.
  if (file_) return Fail("Already opened CharsetFile!\n");
  const TQFileManager* files = TQGetFileManager();
  file_.reset(files ? files->CreateReadFile(DirectoryId::Program, "charset", FileKind::Data) : nullptr);
  if (!file_) return Fail("Cannot Create TQFile for DATA CHARSET!\n");
  const TQSuccess result = ReadRecords();
  // Closes the load on success and failure alike; otherwise the check above would refuse later
  // attempts.
  file_.reset();
  return result;
}

TQSuccess TQCharsetManager::ReadRecords() {
  if (!file_->Open()) return Fail("Cannot Open TQFile for DATA CHARSET!\n");
  const uint32_t size = file_->GetSize();
  if (size % kRecordSize != 0) return Fail("Bad DATA CHARSET file!\n");
  if (size > kMaxFileSize) return Fail("Invalid charset file!\n");

  std::vector<TQCharsetRecord> records(size / kRecordSize);
  if (file_->Read(records.data(), size) != size) return Fail("Bad DATA CHARSET file!\n");
  // Stored after the whole read has succeeded, so a short read never leaves half-filled records
  // behind.
  records_ = std::move(records);
  return TQSuccess::Ok();
}

TQCharsetTable* TQCharsetManager::GetCharsetTable(CharsetId from, CharsetId to) {
  const uint32_t key = TQGetCharsetTableKey(from, to);
  if (!holders_.contains(key)) {
    TQCharsetRecord source;
    TQCharsetRecord target;
    // Both records are fetched before the map is touched, so a failure leaves no empty holder
    // under the key.
    if (!GetCharsetRecord(from, source) || !GetCharsetRecord(to, target)) return nullptr;
    holders_[key] = std::make_unique<TQCharsetTableHolder>(std::make_unique<TQCharsetTable>(&source, &target));
  }
  TQCharsetTableHolder* holder = holders_[key].get();
  if (!holder) return nullptr;
  // Counts a user for a new table and a shared one alike, so two calls for one pair need two
  // releases.
  holder->AddUser();
  return holder->GetTable();
}

void TQCharsetManager::RemoveUser(uint32_t key) {
  const auto found = holders_.find(key);
  // Unknown keys are ignored. The holder, and its table with it, goes when RemoveUser returns
  // true.
  if (found != holders_.end() && found->second && found->second->RemoveUser()) holders_.erase(found);
}

TQCharsetInterfaceTranslater* TQCharsetManager::CreateCharsetInterfaceTranslater(CharsetId id) {
  if (id > kLastCharset) {
    Fail("Invalid Charset id in CreateCharsetInterfaceTranslater!\n");
    return nullptr;
  }
  const CharsetId interface = TQGetInterfaceCharsetId();
  const TQCharsetTable* to_table = GetCharsetTable(id, interface);
  const TQCharsetTable* from_table = GetCharsetTable(interface, id);
  if (to_table && from_table) {
    return new TQCharsetInterfaceTranslater(TQGetCharsetTableKey(id, interface), to_table,
                                            TQGetCharsetTableKey(interface, id), from_table);
  }
  // With one direction missing there is no translater to release later, so the user taken for the
  // other is given back now.
  if (to_table) ReleaseCharsetTable(id, interface);
  if (from_table) ReleaseCharsetTable(interface, id);
  return nullptr;
}

void TQCharsetManager::ReleaseCharsetInterfaceTranslater(TQCharsetInterfaceTranslater* translater) {
  // Takes ownership, so the translater is deleted on every way out, also when it holds no tables.
  const std::unique_ptr<TQCharsetInterfaceTranslater> released(translater);
  if (!released || released->tables_.empty()) return;
  // Both, even when they are one key: a user was taken for each direction.
  RemoveUser(released->to_key_);
  RemoveUser(released->from_key_);
}

TQCharsetTable* TQCharsetManager::CreateSpecificToInterfaceCharsetTable(const TQCharsetRecord* record) {
  if (!record) return nullptr;
  TQCharsetRecord interface;
  if (!GetCharsetRecord(TQGetInterfaceCharsetId(), interface) || interface == *record) {
    Fail("CreateSpecificToInterfactCharsetTable failed!\n");
    return nullptr;
  }
  // The caller owns this table, which is not shared through the holders. The constructor keeps no
  // pointer to the records, so the local one may go out of scope.
  return new TQCharsetTable(record, &interface);
}

TQCharsetManager* TQGetCharsetManager() { return process_manager.Get(); }

void TQSetCharsetManager(TQCharsetManager* manager) { process_manager.Set(manager); }

namespace tq {

TQSuccess StartCharsetManager() { return process_manager.Start(); }

void StopCharsetManager() { process_manager.Stop(); }

}  // namespace tq
