// The document's stored form, and the table that binds the references in it.

#include <algorithm>
#include <utility>

#include "columns/typed_columns.h"
#include "containerstore/stream.h"
#include "corekit/container_forms.h"
#include "formulas/formula_object.h"
#include "frames/frame_view_object.h"
#include "graph/loading.h"
#include "store/document.h"

namespace {

constexpr char kStreamName[] = "Data";
constexpr char kTag[] = "v1.04";
constexpr char kLabel[] = "LDB v1.04";
constexpr char kLabelOfAnyVersion[] = "LDB";

bool IsReadable(const TQVersionTag& header) {
  return header.GetLabel().View().starts_with(kLabelOfAnyVersion) && header.GetNumber() > 0 &&
         header.GetNumber() <= tq::kCurrentVersion;
}

bool IsColumnClass(const TQClassRecord& record) {
  return &record == &_TQColumn::class_record || (record.base && IsColumnClass(*record.base));
}

// Only the store's own classes can be created while a document is read.
bool IsStoredClass(const TQClassRecord& record) {
  // A frame view is stored only as the bare node that something was made to depend on.
  return &record == &_TQFrame::class_record || &record == &_TQFormula::class_record ||
         &record == &_TQFrameView::class_record || IsColumnClass(record) || tq::Loading::IsArrayClass(record);
}

std::vector<_TQFrame*> RestoreFrames(TQArchiveReader& archive) {
  std::vector<_TQFrame*> frames;
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    frames.push_back(tq::Loading::Read<_TQFrame>(archive, tq::Presence::Required));
  }
  return frames;
}

}  // namespace

TQSuccess _TQLDB::SaveToContainer(TQContainerNode& node) {
  const TQContainerStreamPtr stream = node.NodeOpenOrCreateStream(kStreamName);
  std::unique_ptr<TQOutArchive> bytes = stream ? stream->StreamGetWriter() : nullptr;
  if (!bytes) return TQSuccess::Failure();
  SetCurrentLDB(this);
  TQArchiveWriter writer(bytes.get(), TQVersionTag(kTag, kLabel, tq::kCurrentVersion));
  Save(writer);
  const bool written = !writer.HasFailed();
  return TQSuccess::If(stream->StreamReleaseWriter(std::move(bytes)).IsSuccess() && written);
}

TQSuccess _TQLDB::LoadFromContainer(TQContainerNode& node) {
  const TQContainerStreamPtr stream = node.NodeOpenStream(kStreamName);
  const std::unique_ptr<TQInArchive> bytes = stream ? stream->StreamGetReader() : nullptr;
  if (!bytes) return TQSuccess::Failure();
  TQArchiveReader reader(bytes.get());
  if (reader.HasFailed() || !IsReadable(reader.GetHeader())) return TQSuccess::Failure();
  SetCurrentLDB(this);
  Restore(reader);
  return TQSuccess::If(!reader.HasFailed());
}

void _TQLDB::Save(TQArchiveWriter& archive) const {
  references_ = {};
  archive << domains_.GetCount();
  for (const auto& [name, domain] : domains_) {
    archive << name;
    domain->Save(archive);
  }

  std::vector<const _TQFrame*> persistent;
  for (const auto& frame : frames_.List()) {
    if (frame->IsPersistent()) persistent.push_back(frame.Get());
  }
  TQSaveSequence(archive, persistent);
  references_ = {};
  // A reader forgets the document's objects here.
  archive.ResetTable();
}

void _TQLDB::Restore(TQArchiveReader& archive) {
  references_ = {};
  const std::vector<TQString> new_domains = RestoreDomains(archive);
  Arrivals arrivals;
  {
    tq::Loading loading(nodes_, archive, IsStoredClass);
    const std::vector<_TQFrame*> frames = RestoreFrames(archive);
    loading.CheckLinks();
    if (archive.HasFailed()) {
      for (const TQString& name : new_domains) domains_.RemoveKey(name);
    } else {
      for (const auto& [index, reference] : references_.pending) reference.Bind(GetReference(index));
      arrivals = RegisterRestoredFrames(frames, loading.GetNodes());
    }
  }
  // Only now that the reader has let go of what it created can that be deleted.
  for (const TQWeakPtr<_TQFrame>& frame : arrivals.dropped_frames) {
    if (frame) frame->Retire();
  }
  for (const TQWeakPtr<TQIndexedStringColumn>& column : arrivals.indexed_columns) {
    if (column) column->JoinNamedDomain();
  }
  arriving_domains_.RemoveAll();
  references_ = {};
}

// Answers the names that it added. Of two domains under one name in the stream, the later is dropped; one under a name
// that the document had already is kept aside for the columns that come with it.
std::vector<TQString> _TQLDB::RestoreDomains(TQArchiveReader& archive) {
  std::vector<TQString> added;
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    const auto name = archive.ReadValue<TQString>();
    auto domain = std::make_shared<TQDomain>();
    domain->Restore(archive);
    if (!domains_.Find(name)) {
      domains_.SetAt(name, std::move(domain));
      added.push_back(name);
    } else if (std::ranges::find(added, name) == added.end() && !arriving_domains_.Find(name)) {
      arriving_domains_.SetAt(name, std::move(domain));
    }
  }
  return added;
}

// A frame whose name is taken is dropped, as a deleted one would be. The strings of the domains that came under taken
// names are to join the document's domains of those names, so that the columns that read them keep their cells.
_TQLDB::Arrivals _TQLDB::RegisterRestoredFrames(std::span<_TQFrame* const> frames,
                                                std::span<TQDependencyNode* const> nodes) {
  Arrivals arrivals;
  if (!arriving_domains_.IsEmpty()) {
    for (TQDependencyNode* node : nodes) {
      if (auto* column = dynamic_cast<TQIndexedStringColumn*>(node)) arrivals.indexed_columns.emplace_back(column);
    }
  }
  for (_TQFrame* frame : frames) {
    if (const _TQFrame* registered = FindFrame(frame->GetName())) {
      if (registered != frame) arrivals.dropped_frames.emplace_back(frame);
      continue;
    }
    frames_.Enter(frame->GetName(), *frame);
    frame->Reinstate();
  }
  return arrivals;
}

std::shared_ptr<TQDomain> _TQLDB::FindDomainBeingRead(const TQString& name) const {
  const auto* arriving = arriving_domains_.Find(name);
  return arriving ? *arriving : FindDomain(name);
}

int32_t _TQLDB::FindReferenceIndex(const TQReferable* object) const {
  const auto found = references_.indexes.find(object);
  return found == references_.indexes.end() ? kNoIndex : found->second;
}

TQSuccess _TQLDB::SetReference(int32_t index, TQReferable* object) {
  if (index < 0) return TQSuccess::Failure();
  references_.objects[index] = TQObjectRef(object);
  references_.indexes.emplace(object, index);
  return TQSuccess::Ok();
}

int32_t _TQLDB::GetReferenceIndex(TQReferable* object) {
  if (const int32_t index = FindReferenceIndex(object); index != kNoIndex) return index;
  SetReference(references_.next_index, object);
  return references_.next_index++;
}

TQReferable* _TQLDB::GetReference(int32_t index) const {
  const auto found = references_.objects.find(index);
  return found == references_.objects.end() ? nullptr : found->second.Get();
}

int32_t _TQLDB::FindPending(int32_t index) const {
  const auto& pending = references_.pending;
  const auto found = std::ranges::find(pending, index, &References::Pending::index);
  return found == pending.end() ? kNoIndex : static_cast<int32_t>(found - pending.begin());
}

void _TQLDB::AddPending(int32_t index, const TQObjectRef& reference) {
  references_.pending.push_back({index, reference});
  IncrementPendingCount();
}
