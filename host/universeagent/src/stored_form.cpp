/*
 * Turns a universe definition into the bytes of one container stream and back. WriteUniverse opens
 * the stream inside a transaction and gives its writer to Write; ReadUniverse gives a reader to
 * Read and then fills in the name from the file. Write and Read must keep the same fields in the
 * same order and widths, since neither puts anything in the stream that labels a field.
 */
#include "stored_form.h"

#include <memory>
#include <utility>

#include "containerstore/container.h"
#include "corekit/archive.h"
#include "corekit/file_descriptor.h"

namespace tq::host {
namespace {

constexpr char kStreamName[] = "Universe";
// Goes first in the stream, and Read turns down any other number before it touches a field. A
// changed layout under the same number would let older streams be misread.
constexpr uint16_t kVersion = 1;

void Write(TQOutArchive& archive, const TQUniverseDefinition& universe) {
  archive << kVersion << universe.long_name << universe.description << universe.repository_id << universe.universe_id
          << static_cast<uint32_t>(universe.connection_kind) << static_cast<uint16_t>(universe.is_standalone)
          << universe.connection << static_cast<int32_t>(universe.objects.size());
  for (const TQUniverseObject& object : universe.objects) {
    archive << object.id << object.class_name << object.name << object.sql;
  }
}

std::optional<TQUniverseDefinition> Read(TQInArchive& archive) {
  if (archive.ReadValue<uint16_t>() != kVersion) return std::nullopt;
  TQUniverseDefinition universe;
  archive >> universe.long_name >> universe.description >> universe.repository_id >> universe.universe_id;
  universe.connection_kind = UniverseConnectionKind{archive.ReadValue<uint32_t>()};
  universe.is_standalone = archive.ReadValue<uint16_t>() != 0;
  archive >> universe.connection;
  // With a count of 3 this reads at most three objects. The failure check ends the loop early, so
  // that a count larger than the data does not go on adding empty objects.
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    TQUniverseObject& object = universe.objects.emplace_back();
    archive >> object.id >> object.class_name >> object.name >> object.sql;
  }
  if (archive.HasFailed()) return std::nullopt;
  return universe;
}

}  // namespace

TQSuccess WriteUniverse(TQContainerNode& node, const TQUniverseDefinition& universe) {
  // Each return before Commit leaves the transaction uncommitted, and the header's promise about
  // failures rests on that.
  TQContainerTransaction transaction(node);
  const TQContainerStreamPtr stream = node.NodeOpenOrCreateStream(kStreamName);
  std::unique_ptr<TQOutArchive> writer = stream ? stream->StreamGetWriter() : nullptr;
  if (!writer) return TQSuccess::Failure();
  Write(*writer, universe);
  if (!stream->StreamReleaseWriter(std::move(writer))) return TQSuccess::Failure();
  return transaction.Commit();
}

std::optional<TQUniverseDefinition> ReadUniverse(const TQContainerNode& node) {
  const TQContainerStreamPtr stream = node.NodeOpenStream(kStreamName);
  const std::unique_ptr<TQInArchive> reader = stream ? stream->StreamGetReader() : nullptr;
  std::optional<TQUniverseDefinition> universe = reader ? Read(*reader) : std::nullopt;
  // A node without a file still gives a universe, only with its name left unset.
  if (const TQFileDescriptor* file = ContainerGetFile(node); universe && file) universe->name = file->GetName();
  return universe;
}

}  // namespace tq::host
