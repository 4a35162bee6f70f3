#include "resourcestore/resource_header.h"

#include <algorithm>
#include <utility>

#include "agentbus/agent_ids.h"
#include "agentbus/user_context.h"
#include "containerstore/container.h"
#include "corekit/archive.h"
#include "corekit/file_descriptor.h"
#include "corekit/scramble.h"

TQ_DEFINE_CLASS(TQResourceHeader, TQFirst);

namespace {

// The minor versions that added fields.
constexpr uint16_t kVersionWithClientMode = 1;
constexpr uint16_t kVersionWithLastFields = 3;

// Comes before a scrambled credential. Old documents have theirs in plain text, without it.
constexpr char kScrambledMark = '\1';
constexpr uint16_t kCredentialRounds = 16;

std::unique_ptr<TQBusClient> CopyClient(const TQBusClient* client) {
  return client ? std::make_unique<TQBusClient>(client) : nullptr;
}

void WriteFlag(TQOutArchive& archive, bool flag) { archive << static_cast<uint16_t>(flag); }

bool ReadFlag(TQInArchive& archive) { return archive.ReadValue<uint16_t>() != 0; }

void WriteCredential(TQOutArchive& archive, const TQString& text) {
  TQString scrambled;
  if (!TQEncryptToText(text, scrambled, kCredentialRounds)) archive.Fail();
  archive << (text.IsEmpty() ? text : kScrambledMark + scrambled);
}

TQString ReadCredential(TQInArchive& archive) {
  auto text = archive.ReadValue<TQString>();
  if (text.GetAt(0) == kScrambledMark && !TQDecryptFromText(text.Mid(1), text, kCredentialRounds)) archive.Fail();
  return text;
}

}  // namespace

TQResourceAgentEntry::TQResourceAgentEntry(const TQString& name) : id_(TQBus_GetAgentId(name)), name_(name) {}

const TQString& TQResourceAgentEntry::GetName() const {
  if (name_.IsEmpty() && id_ != 0) name_ = TQBus_GetAgentName(id_);
  return name_;
}

// A document's stored name, and the place where it lies.
class TQResourceHeader::Path {
 public:
  Path() = default;
  explicit Path(const TQString& name, const TQString& place = {}) : name_(name), place_(place), text_(name + place) {}

  // The same document in the file that holds the node; a container in memory changes nothing.
  Path InFileOf(const TQContainerNode& node) const {
    const TQFileDescriptor* file = ContainerGetFile(node);
    if (!file) return *this;
    Path moved(name_, file->FullPath());
    moved.name_.MakeUpper();
    moved.text_.MakeUpper();
    return moved;
  }

  static Path FoundIn(const TQContainerNode& node, const TQString& name) {
    TQString number;
    number.SetNumber(node.NodeGetNumber());
    return Path(name, number).InFileOf(node);
  }

  const TQString& GetName() const { return name_; }
  const TQString& GetText() const { return text_; }
  std::string GetKey() const { return std::string(name_.View()).append(place_.View()); }

 private:
  TQString name_;
  TQString place_;
  TQString text_;
};

TQResourceHeader::TQResourceHeader(std::unique_ptr<TQBusClient> client)
    : client_(std::move(client)), path_(std::make_shared<Path>()) {
  Reset();
}

TQResourceHeader::TQResourceHeader(TQInArchive& archive, const TQContainerNode& node, const TQBusClient* client)
    : TQResourceHeader(CopyClient(client)) {
  Read(archive, node);
}

TQResourceHeader::TQResourceHeader(const TQResourceHeader* other) : TQResourceHeader() {
  if (!other) return;
  client_ = CopyClient(other->GetClient());
  path_ = other->path_;
  fields_ = other->fields_;
  date_ = other->date_;
  valid_ = other->valid_;
  if (!other->item_) return;
  item_ = TQResourceItem::Create(other->item_->GetKind(), GetClient());
  item_->CopyConnection(*other->item_);
}

TQResourceHeader::~TQResourceHeader() = default;

TQSuccess TQResourceHeader::Read(TQInArchive& archive, const TQContainerNode& node) {
  Reset();
  valid_ = ReadFields(archive, node);
  if (!valid_) Reset();
  return TQSuccess::If(valid_);
}

TQSuccess TQResourceHeader::Write(TQOutArchive& archive, const TQContainerNode& node) {
  if (!valid_ || !CanWriteAgents()) return TQSuccess::Failure();

  archive << fields_.magic << fields_.major_version << fields_.minor_version;
  archive << path_->GetName() << fields_.text_a << date_.GetDayNumber() << fields_.number_a;
  WriteCredential(archive, fields_.user_text1);
  WriteCredential(archive, fields_.user_text2);
  archive << fields_.text_b << GetOwnerAgentName();
  WriteAgents(archive);
  WriteFlag(archive, fields_.flag1);
  WriteItem(archive);
  // These follow whatever the minor version says. A reader stops before them when it is low.
  WriteFlag(archive, fields_.client_mode);
  archive << fields_.text_c << fields_.text_d << fields_.number_b;

  *path_ = path_->InFileOf(node);
  return TQSuccess::If(!archive.HasFailed());
}

const TQString& TQResourceHeader::GetPath() const { return path_->GetText(); }

void TQResourceHeader::SetPath(const TQString& name) { *path_ = Path(name); }

std::string TQResourceHeader::GetKey() const { return path_->GetKey(); }

std::string TQResourceHeader::GetKeyIn(const TQContainerNode& node) const { return path_->InFileOf(node).GetKey(); }

TQSuccess TQResourceHeader::SetAgentId(uint16_t index, uint32_t id) {
  fields_.agents[index] = TQResourceAgentEntry(id);
  return TQSuccess::Ok();
}

uint32_t TQResourceHeader::SetAgentName(uint16_t index, const TQString& name) {
  return (fields_.agents[index] = TQResourceAgentEntry(name)).GetId();
}

uint32_t TQResourceHeader::GetAgentId(uint16_t index) const {
  const auto entry = fields_.agents.find(index);
  return entry == fields_.agents.end() ? 0 : entry->second.GetId();
}

uint32_t TQResourceHeader::GetAgentName(uint16_t index, TQString& name) const {
  if (fields_.agents.contains(index)) name = fields_.agents.at(index).GetName();
  return GetAgentId(index);
}

void TQResourceHeader::SetConnection(const TQRdbmsConnect& connection, ResourceItemKind kind) {
  // The old item goes last, since the connection may be its own.
  std::unique_ptr<TQResourceItem> item = TQResourceItem::Create(kind, GetClient());
  if (item) item->SetConnection(connection);
  item_ = std::move(item);
}

void TQResourceHeader::Reset() {
  *path_ = Path();
  fields_ = Fields();
  item_.reset();
  const TQUserContext* services = client_ ? client_->GetWord2() : nullptr;
  fields_.client_mode = services && services->GetKind() == SessionKind::Offline;
}

bool TQResourceHeader::ReadFields(TQInArchive& archive, const TQContainerNode& node) {
  const auto magic = archive.ReadValue<TQString>();
  if (magic.CompareNoCase(fields_.magic) != 0) return false;
  fields_.magic = magic;
  archive >> fields_.major_version >> fields_.minor_version;
  *path_ = Path::FoundIn(node, archive.ReadValue<TQString>());
  archive >> fields_.text_a;
  date_.SetDayNumber(archive.ReadValue<uint32_t>());
  archive >> fields_.number_a;
  fields_.user_text1 = ReadCredential(archive);
  fields_.user_text2 = ReadCredential(archive);
  archive >> fields_.text_b;
  fields_.owner = TQResourceAgentEntry(archive.ReadValue<TQString>());
  if (!ReadAgents(archive)) return false;
  fields_.flag1 = ReadFlag(archive);
  ReadItem(archive);
  if (fields_.minor_version >= kVersionWithClientMode) fields_.client_mode = ReadFlag(archive);
  if (fields_.minor_version >= kVersionWithLastFields) archive >> fields_.text_c >> fields_.text_d >> fields_.number_b;
  return !archive.HasFailed();
}

bool TQResourceHeader::ReadAgents(TQInArchive& archive) {
  const auto count = archive.ReadValue<uint16_t>();
  for (uint16_t index = 0; index < count; ++index) {
    if (SetAgentName(index, archive.ReadValue<TQString>()) == 0) return false;
  }
  return true;
}

void TQResourceHeader::ReadItem(TQInArchive& archive) {
  item_ = TQResourceItem::Create(ResourceItemKind{archive.ReadValue<uint16_t>()}, GetClient());
  if (item_ && !item_->Read(archive)) item_.reset();
}

bool TQResourceHeader::CanWriteAgents() const {
  const size_t count = fields_.agents.size();
  return count <= UINT16_MAX && std::ranges::all_of(fields_.agents, [count](const auto& entry) {
           const auto& [index, agent] = entry;
           return index < count && agent.GetId() != 0 && !agent.GetName().IsEmpty();
         });
}

void TQResourceHeader::WriteAgents(TQOutArchive& archive) const {
  archive << static_cast<uint16_t>(fields_.agents.size());
  for (const auto& [index, agent] : fields_.agents) archive << agent.GetName();
}

void TQResourceHeader::WriteItem(TQOutArchive& archive) const {
  archive << static_cast<uint16_t>(item_ ? item_->GetKind() : ResourceItemKind::None);
  if (item_) item_->Write(archive);
}
