/*
 * Turns a container's tree into one checksummed blob and back. WriteCatalogue encodes depth first,
 * each node's children before its streams, and stores the result under kCatalogueId. ReadCatalogue
 * loads that blob, and the decoder consumes it from the front in the same order, so the Put and
 * Take sides must change together. A catalogue that does not decode ends in a Damaged fault, never
 * in a partial tree.
 */
#include "catalogue.h"

#include <bit>
#include <cstring>

#include "blob_file.h"
#include "checksum.h"
#include "fault.h"

namespace tq::containers {
namespace {

// Numbers are copied to and from the blob as they lie in memory, which matches the format only on
// a little-endian machine.
static_assert(std::endian::native == std::endian::little);

// Leaves room to count on from the highest id of any file.
constexpr int64_t kMaxChunkId = INT64_MAX / 2;

void Require(bool sound) {
  if (!sound) throw Damaged("its catalogue cannot be read");
}

class Encoder {
 public:
  std::string Encode(const Node& root) {
    // Holds the checksum's place until the rest is known. An empty root gives 16 bytes: 8 here and
    // two counts of 4.
    bytes_.assign(sizeof(uint64_t), '\0');
    PutEntry(root);
    const uint64_t checksum = Checksum(std::string_view(bytes_).substr(sizeof checksum));
    std::memcpy(bytes_.data(), &checksum, sizeof checksum);
    return std::move(bytes_);
  }

 private:
  // The argument's type decides the width in the file, so widening a field of Chunk would change
  // the format.
  template <class Number>
  void Put(Number number) {
    bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
  }

  void PutCount(size_t count) { Put(static_cast<uint32_t>(count)); }

  template <class T>
  void PutTable(const NameTable<T>& table) {
    PutCount(table.GetCount());
    table.ForEach([this](const std::string& name, const T& entry) {
      PutCount(name.size());
      bytes_ += name;
      PutEntry(entry);
    });
  }

  void PutEntry(const Node& node) {
    PutTable(node.children);
    PutTable(node.streams);
  }

  void PutEntry(const std::shared_ptr<Content>& content) {
    PutCount(content->chunks.size());
    for (const Chunk& chunk : content->chunks) {
      Put(chunk.id);
      Put(chunk.size);
      Put(chunk.checksum);
    }
  }

  std::string bytes_;
};

class Decoder {
 public:
  Decoder(std::string_view bytes, std::shared_ptr<const BlobFile> file) : rest_(bytes), file_(std::move(file)) {}

  Node Decode() {
    // Taking the checksum leaves rest_ at exactly the bytes that it covers, and they are verified
    // before any count or length in them is used.
    const auto checksum = Take<uint64_t>();
    Require(checksum == Checksum(rest_));
    Node root = TakeNode(0);
    Require(rest_.empty());
    return root;
  }

 private:
  std::string_view TakeBytes(size_t count) {
    Require(count <= rest_.size());
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
  }

  template <class Number>
  Number Take() {
    Number number;
    std::memcpy(&number, TakeBytes(sizeof number).data(), sizeof number);
    return number;
  }

  template <class T, class TakeEntry>
  void TakeTable(NameTable<T>& table, TakeEntry take_entry) {
    for (auto count = Take<uint32_t>(); count > 0; --count) {
      const std::string_view name = TakeBytes(Take<uint32_t>());
      Require(table.Add(name, take_entry()));
    }
  }

  Node TakeNode(size_t depth) {
    // Bounds the recursion, so that a deeply nested catalogue cannot exhaust the stack. The root
    // has depth 0.
    Require(depth <= kMaxDepth);
    Node node;
    TakeTable(node.children, [&] { return TakeNode(depth + 1); });
    TakeTable(node.streams, [&] { return TakeContent(); });
    return node;
  }

  std::shared_ptr<Content> TakeContent() {
    auto content = std::make_shared<Content>();
    for (auto count = Take<uint32_t>(); count > 0; --count) {
      // Braces evaluate their items from left to right, which the order of the fields in the blob
      // relies on; function arguments would not promise that.
      const Chunk chunk{Take<int64_t>(), Take<uint32_t>(), Take<uint64_t>(), file_, {}};
      Require(chunk.id > kCatalogueId && chunk.id <= kMaxChunkId && chunk.size > 0 && chunk.size <= kMaxChunkSize);
      content->chunks.push_back(chunk);
    }
    return content;
  }

  std::string_view rest_;
  std::shared_ptr<const BlobFile> file_;
};

}  // namespace

void WriteCatalogue(BlobFile& file, const Node& root) { file.Add(kCatalogueId, Encoder().Encode(root)); }

// The decoder only views the string from ReadAll, a temporary that lasts until Decode has
// returned.
Node ReadCatalogue(const std::shared_ptr<const BlobFile>& file) {
  return Decoder(file->ReadAll(kCatalogueId), file).Decode();
}

}  // namespace tq::containers
