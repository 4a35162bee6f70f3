/*
 * Gathers the chunks of a whole tree, a node's own streams before its children's, and reads a
 * chunk from memory or from its file.
 */
#include "tree.h"

#include "blob_file.h"
#include "checksum.h"
#include "fault.h"

namespace tq::containers {
namespace {

void AppendChunks(const Node& node, std::vector<Chunk*>& chunks) {
  node.streams.ForEach([&](const std::string& name, const std::shared_ptr<Content>& content) {
    if (!content->complete) throw Incomplete(name);
    for (Chunk& chunk : content->chunks) chunks.push_back(&chunk);
  });
  node.children.ForEach([&](const std::string&, const Node& child) { AppendChunks(child, chunks); });
}

}  // namespace

void Chunk::Read(std::span<char> buffer) const {
  if (!file) {
    held_bytes.copy(buffer.data(), buffer.size());
    return;
  }
  file->Read(id, buffer);
  // The buffer is already filled when this throws, so its contents must not be used then. Held
  // bytes skip the check.
  if (Checksum({buffer.data(), buffer.size()}) != checksum) throw Damaged("a stream does not match its checksum");
}

std::vector<Chunk*> ListChunks(const Node& node) {
  std::vector<Chunk*> chunks;
  AppendChunks(node, chunks);
  return chunks;
}

}  // namespace tq::containers
