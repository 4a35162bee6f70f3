#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "corekit/byte_archive.h"
#include "store.h"

namespace tq::containers {

// Hands out a chunk's bytes only after the whole chunk has been checked.
class StreamReader final : public TQByteInArchive {
 public:
  StreamReader(Place node, std::shared_ptr<const Content> content);

 private:
  bool ReadBytes(void* buffer, uint32_t count) override;
  void ReadAcrossChunks(std::span<char> wanted);

  Place node_;
  std::shared_ptr<const Content> content_;  // null after a failure
  size_t next_chunk_ = 0;
  std::string buffer_;
  std::string_view unread_;  // the rest of buffer_
};

// Fills a Content.
class StreamWriter final : public TQByteOutArchive {
 public:
  StreamWriter(Place node, std::shared_ptr<Content> content);
  ~StreamWriter() override;

  // Marks the content complete, unless the archive has failed. The destructor does it for a caller who has not.
  TQSuccess Finish();

 private:
  bool WriteBytes(const void* data, uint32_t count) override;
  void WriteAcrossChunks(std::string_view bytes);
  void AddChunk(std::string_view bytes);

  Place node_;
  std::shared_ptr<Content> content_;
  std::unique_ptr<char[]> buffer_;  // of kMaxChunkSize
  size_t buffered_ = 0;
  bool finished_ = false;
  bool lost_bytes_ = false;  // unlike the archive's state, a caller cannot clear this
};

}  // namespace tq::containers
