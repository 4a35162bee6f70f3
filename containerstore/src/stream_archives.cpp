/*
 * Cuts a stream of bytes into chunks and joins them again. The writer gathers bytes in a buffer,
 * has the store make a chunk of each full one, and marks the content complete when it finishes.
 * The reader goes through the chunks in order and keeps what is left of a partly used one for the
 * next read.
 */
#include "stream_archives.h"

#include <cstring>

namespace tq::containers {

StreamReader::StreamReader(Place node, std::shared_ptr<const Content> content)
    : node_(std::move(node)), content_(std::move(content)) {}

bool StreamReader::ReadBytes(void* buffer, uint32_t count) {
  if (count <= unread_.size()) {
    std::memcpy(buffer, unread_.data(), count);
    unread_.remove_prefix(count);
    return true;
  }
  const std::span wanted(static_cast<char*>(buffer), count);
  if (content_ && node_.Attempt([&] { ReadAcrossChunks(wanted); }).IsSuccess()) return true;
  // Not even a caller who ignores the failure gets to see damaged bytes, or later ones out of their place.
  std::memset(buffer, 0, count);
  // A failure leaves unread_ empty, so without content each later read of a byte or more fails
  // too.
  content_.reset();
  return false;
}

// With 30 bytes unread and chunks of 50 and 60 to come, a read of 100 copies the 30, reads the 50
// straight into place, loads the 60 into buffer_ and takes 20, leaving 40 unread.
void StreamReader::ReadAcrossChunks(std::span<char> wanted) {
  for (;;) {
    const size_t taken = unread_.copy(wanted.data(), wanted.size());
    unread_.remove_prefix(taken);
    wanted = wanted.subspan(taken);
    if (wanted.empty()) return;

    node_.store->RequireOpen();
    if (next_chunk_ == content_->chunks.size()) {
      throw Fault{ContainerErrorCode::EndOfStream, "a stream is shorter than its reader expects"};
    }
    const Chunk& chunk = content_->chunks[next_chunk_++];
    if (chunk.size <= wanted.size()) {
      chunk.Read(wanted.first(chunk.size));
      wanted = wanted.subspan(chunk.size);
    } else {
      buffer_.resize(chunk.size);
      chunk.Read(buffer_);
      // A view into buffer_, which may be resized only because unread_ is used up by now.
      unread_ = buffer_;
    }
  }
}

StreamWriter::StreamWriter(Place node, std::shared_ptr<Content> content)
    : node_(std::move(node)),
      content_(std::move(content)),
      buffer_(std::make_unique_for_overwrite<char[]>(kMaxChunkSize)) {
  content_->complete = false;
}

StreamWriter::~StreamWriter() {
  if (!finished_) Finish();
}

TQSuccess StreamWriter::Finish() {
  // Set before anything can fail, so that the destructor does not finish a second time.
  finished_ = true;
  // The last error still tells why.
  if (lost_bytes_) return TQSuccess::Failure();
  return node_.Attempt([this] {
    if (HasFailed()) throw WriteFailed("the writer of a stream has failed");
    node_.store->RequireOpen();
    if (buffered_ > 0) AddChunk({buffer_.get(), buffered_});
    content_->complete = true;
  });
}

bool StreamWriter::WriteBytes(const void* data, uint32_t count) {
  if (lost_bytes_) return false;
  // Strictly less, so a write that just fills the buffer sends it, and buffered_ stays below
  // kMaxChunkSize between calls.
  if (count < kMaxChunkSize - buffered_) {
    std::memcpy(buffer_.get() + buffered_, data, count);
    buffered_ += count;
    return true;
  }
  lost_bytes_ = !node_.Attempt([&] { WriteAcrossChunks({static_cast<const char*>(data), count}); });
  return !lost_bytes_;
}

// Needs enough bytes to fill a buffer already begun. With 10 bytes of room, a write of two full
// chunks and 15 bytes tops up and sends the buffer, sends two chunks directly and keeps 5.
void StreamWriter::WriteAcrossChunks(std::string_view bytes) {
  if (buffered_ > 0) {
    bytes.remove_prefix(bytes.copy(buffer_.get() + buffered_, kMaxChunkSize - buffered_));
    AddChunk({buffer_.get(), kMaxChunkSize});
  }
  for (; bytes.size() >= kMaxChunkSize; bytes.remove_prefix(kMaxChunkSize)) AddChunk(bytes.substr(0, kMaxChunkSize));
  buffered_ = bytes.copy(buffer_.get(), bytes.size());
}

void StreamWriter::AddChunk(std::string_view bytes) { content_->chunks.push_back(node_.store->AddChunk(bytes)); }

}  // namespace tq::containers
