#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "name_table.h"

// What a container is in memory: all of its names, and for each stream where the bytes are. Copies of a tree share the
// streams' contents, which makes a savepoint cheap.
namespace tq::containers {

class BlobFile;

constexpr size_t kMaxChunkSize = 1024 * 1024;
// Bounds every recursion over a tree.
constexpr size_t kMaxDepth = 1000;

// A piece of a stream. It keeps its id when it is copied from one version of the file to the next.
struct Chunk {
  // Fills a buffer of exactly the chunk's size, or faults: the bytes are checked.
  void Read(std::span<char> buffer) const;

  int64_t id = 0;
  uint32_t size = 0;
  uint64_t checksum = 0;
  std::shared_ptr<const BlobFile> file;
  std::string held_bytes;  // while there is no file
};

// The bytes of a stream. Writing the stream again gives it a new Content and leaves this one to its readers.
struct Content {
  std::vector<Chunk> chunks;
  bool complete = true;  // false while a writer is at work, and for good when it has failed
};

struct Node {
  bool operator==(const Node& other) const { return streams == other.streams && children == other.children; }

  NameTable<Node> children;
  NameTable<std::shared_ptr<Content>> streams;
};

// Every chunk in and below the node. Faults when a stream is not complete.
std::vector<Chunk*> ListChunks(const Node& node);

}  // namespace tq::containers
