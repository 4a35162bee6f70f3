#include "resourcestore/resource_item.h"

#include <optional>

#include "agentbus/user_context.h"
#include "containerstore/container.h"
#include "corekit/archive.h"
#include "corekit/bus_client.h"
#include "corekit/error.h"
#include "corekit/file_manager.h"

namespace {

// An item's first word. In the oldest form there is none, and the id comes first.
constexpr uint32_t kPlainMarker = 0;
constexpr uint32_t kScrambledMarker = 1;

TQContainerStreamPtr OpenSharedConnection(const TQString& log_name) {
  const TQFileManager* files = TQGetFileManager();
  if (!files) return nullptr;
  const std::unique_ptr<TQFileDescriptor> file(files->CreateFileDescriptor(TQInternalFileType::SharedConnections));
  if (!file || !files->Exists(*file)) return nullptr;
  TQContainerNodePtr node = ContainerOpenFile(*file, ContainerMode::ReadOnly);
  for (const char* child : {"Shared Connections", "Shared"}) {
    if (node) node = node->NodeOpenChild(child);
  }
  return node ? node->NodeOpenStream(log_name) : nullptr;
}

// A damaged record counts as missing.
std::optional<TQRdbmsConnect> FindSharedConnection(const TQString& log_name) {
  const TQContainerStreamPtr stream = OpenSharedConnection(log_name);
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  TQRdbmsConnect connection;
  if (!reader || (*reader >> connection).HasFailed()) return std::nullopt;
  return connection;
}

void WriteNames(TQOutArchive& archive, uint32_t marker, const TQRdbmsConnect& connection) {
  archive << marker << connection.GetId() << connection.GetLogName();
}

// Reads the id and the login name, and answers the marker. A first word above the last marker is the id itself.
std::optional<uint32_t> ReadNames(TQInArchive& archive, uint32_t last_marker, TQRdbmsConnect& connection) {
  const auto first_word = archive.ReadValue<uint32_t>();
  const bool marked = first_word <= last_marker;
  connection.SetId(marked ? archive.ReadValue<uint32_t>() : first_word);
  connection.SetLogName(archive.ReadValue<TQString>());
  return marked ? std::optional(first_word) : std::nullopt;
}

TQRdbmsConnect::Form GetForm(std::optional<uint32_t> marker) {
  return marker == kScrambledMarker ? TQRdbmsConnect::Form::Scrambled : TQRdbmsConnect::Form::Plain;
}

// For an item that has read no details of its own.
TQSuccess Resolve(TQResourceItem& item, const TQInArchive& archive) {
  if (!archive.HasFailed() && item.Refresh().IsSuccess()) return TQSuccess::Ok();
  static_assert(TQResourceItem::kUnresolved == TQErrorText::kCode);
  TQRecordError<TQErrorText>(&item, "The document's connection cannot be found.");
  return TQSuccess::Failure();
}

class EmbeddedItem : public TQResourceItem {
 public:
  explicit EmbeddedItem(ResourceItemKind kind = ResourceItemKind::Embedded) : TQResourceItem(kind) {}

  void Write(TQOutArchive& archive) const override {
    WriteNames(archive, kScrambledMarker, GetConnection());
    GetConnection().WriteDetails(archive);
  }

  TQSuccess Read(TQInArchive& archive) override {
    const std::optional<uint32_t> marker = ReadNames(archive, kScrambledMarker, GetConnection());
    GetConnection().ReadDetails(archive, GetForm(marker));
    return TQSuccess::Ok();
  }

  TQSuccess Refresh() override { return TQSuccess::Ok(); }
};

class OverridableItem : public EmbeddedItem {
 public:
  OverridableItem() : EmbeddedItem(ResourceItemKind::Overridable) {}

  TQSuccess Read(TQInArchive& archive) override {
    const std::optional<uint32_t> marker = ReadNames(archive, kScrambledMarker, GetConnection());
    if (!marker) return Resolve(*this, archive);
    GetConnection().ReadDetails(archive, GetForm(marker));
    Refresh();  // if the store does not have it, the document's details stand
    return TQSuccess::Ok();
  }

  TQSuccess Refresh() override {
    const std::optional<TQRdbmsConnect> shared = FindSharedConnection(GetConnection().GetLogName());
    if (shared) SetConnection(*shared);
    return TQSuccess::If(shared.has_value());
  }
};

class ReferenceItem : public TQResourceItem {
 public:
  explicit ReferenceItem(const TQBusClient* client) : TQResourceItem(ResourceItemKind::Reference), client_(client) {}

  void Write(TQOutArchive& archive) const override { WriteNames(archive, kPlainMarker, GetConnection()); }

  TQSuccess Read(TQInArchive& archive) override {
    ReadNames(archive, kPlainMarker, GetConnection());
    return Resolve(*this, archive);
  }

  TQSuccess Refresh() override {
    TQUserContext* services = client_ ? client_->GetWord2() : nullptr;
    TQRdbmsConnect completed = GetConnection();
    if (!services || !services->GetConnection(GetConnection().GetId(), completed)) return TQSuccess::Failure();
    SetConnection(completed);
    return TQSuccess::Ok();
  }

 private:
  const TQBusClient* client_;
};

}  // namespace

std::unique_ptr<TQResourceItem> TQResourceItem::Create(ResourceItemKind kind, const TQBusClient* client) {
  switch (kind) {
    case ResourceItemKind::Embedded:
      return std::make_unique<EmbeddedItem>();
    case ResourceItemKind::Overridable:
      return std::make_unique<OverridableItem>();
    case ResourceItemKind::Reference:
      return std::make_unique<ReferenceItem>(client);
    default:
      return nullptr;
  }
}
