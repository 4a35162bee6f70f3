#include "store.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "blob_file.h"
#include "catalogue.h"
#include "checksum.h"
#include "os/file_system.h"
#include "os/path.h"

namespace tq::containers {
namespace {

namespace fs = std::filesystem;

// Smaller chunks wait in memory for the commit, so that small changes need no draft until then.
constexpr size_t kMinDraftChunkSize = 16 * 1024;

uint32_t TakeNumber() {
  static std::atomic<uint32_t> last_number;
  return ++last_number;
}

void CheckOpened(std::error_code error, ContainerErrorCode code) {
  if (!error) return;
  if (error == std::errc::is_a_directory) throw NotAContainer();
  if (error == std::errc::no_such_file_or_directory) code = ContainerErrorCode::NotFound;
  throw Fault{code, "cannot open the file: " + error.message()};
}

void CheckWritten(std::error_code error) {
  if (error) throw WriteFailed(error.message());
}

// What no other writer's leaving would change.
bool IsProtection(std::error_code error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
         error == std::errc::read_only_file_system;
}

// A writer needs the file and its folder, where the drafts go. The file is looked at first, as claiming it does.
Fault CannotBeWritten(const std::string& path, std::error_code error) {
  const std::string native = os::NormalizeSeparators(path);
  const std::error_code file_error = os::CheckAccess(native, os::Access::Write);
  if (IsProtection(file_error))
    return {ContainerErrorCode::CannotWrite, "the file cannot be written: " + file_error.message()};
  std::error_code ignored;
  const fs::path folder = fs::weakly_canonical(fs::absolute(native, ignored), ignored).parent_path();
  if (const std::error_code folder_error = os::CheckAccess(folder.native(), os::Access::Write)) {
    return {ContainerErrorCode::CannotWrite,
            "the folder " + folder.string() + " cannot be written: " + folder_error.message()};
  }
  return {ContainerErrorCode::CannotWrite, "the file cannot be written: " + error.message()};
}

// How long an open for writing waits for another writer to close the file: as long as a busy database is commonly
// waited for, and short enough that a refusal still comes while the user waits.
constexpr std::chrono::milliseconds kWriterPatience = std::chrono::seconds(5);
std::atomic<int64_t> writer_patience_ms{kWriterPatience.count()};

}  // namespace

Store::Store() : display_name_("container in memory"), number_(TakeNumber()) {}

Store::Store(const TQFileDescriptor& file, ContainerMode mode)
    : file_(file), display_name_(file.FullPath().View()), number_(TakeNumber()) {
  if (mode == ContainerMode::ReadOnly) {
    access_ = ContainerAccess::ReadOnly;
    // A writer does this as it claims the file.
    os::RemoveAbandonedDraft(display_name_);
  } else {
    Claim(mode);
  }
  Load(mode);
}

Store::~Store() {
  if (open_) Attempt(display_name_, [this] { Close(); });
}

void Store::Claim(ContainerMode mode) {
  using IfMissing = os::ClaimedFile::IfMissing;
  const bool may_create = mode == ContainerMode::Create || mode == ContainerMode::Replace;
  const auto if_missing = may_create ? IfMissing::Create : IfMissing::Fail;
  const std::chrono::milliseconds patience(writer_patience_ms.load());
  const std::error_code error = claim_.emplace().Claim(display_name_, if_missing, patience);
  if (error == std::errc::operation_would_block) {
    throw Fault{ContainerErrorCode::CannotWrite, "the file is already open for writing"};
  }
  if (IsProtection(error)) throw CannotBeWritten(display_name_, error);
  CheckOpened(error, ContainerErrorCode::CannotWrite);
}

void Store::Load(ContainerMode mode) {
  // There is nothing to read until the first commit makes the file.
  if (claim_ && claim_->IsNew()) return;
  std::error_code error;
  const fs::path path = fs::canonical(os::NormalizeSeparators(display_name_), error);
  CheckOpened(error, ContainerErrorCode::CannotRead);
  if (!fs::is_regular_file(path, error)) throw NotAContainer();
  if (mode == ContainerMode::Replace || fs::is_empty(path, error)) return;
  if (mode == ContainerMode::Create) throw Fault{ContainerErrorCode::AlreadyExists, "the file exists already"};

  root_ = ReadCatalogue(std::make_shared<BlobFile>(path, BlobFile::Mode::Read));
  if (!claim_) return;
  committed_root_ = root_;
  for (const Chunk* chunk : ListChunks(root_)) last_chunk_id_ = std::max(last_chunk_id_, chunk->id);
}

void Store::RequireOpen() const {
  if (!open_) throw Fault{ContainerErrorCode::Misuse, "the container is closed"};
}

Node& Store::GetNode(const NodePath& path) {
  RequireOpen();
  Node* node = &root_;
  for (const std::string& name : path) {
    node = node->children.Find(name);
    if (!node) throw NotFound("node", name);
  }
  return *node;
}

Node& Store::GetNodeToChange(const NodePath& path) {
  if (access_ == ContainerAccess::ReadOnly) {
    throw Fault{ContainerErrorCode::CannotWrite, "the file is open for reading only"};
  }
  return GetNode(path);
}

Chunk Store::AddChunk(std::string_view bytes) {
  RequireOpen();
  Chunk chunk{++last_chunk_id_, static_cast<uint32_t>(bytes.size()), Checksum(bytes), nullptr, {}};
  if (claim_ && bytes.size() >= kMinDraftChunkSize) {
    WriteDraft([&](BlobFile& draft) { draft.Add(chunk.id, bytes); });
    claim_->StartSavingDraft();
    chunk.file = draft_;
  } else {
    chunk.held_bytes = bytes;
  }
  return chunk;
}

void Store::WriteDraft(const std::function<void(BlobFile&)>& write) {
  try {
    if (!draft_) {
      CheckWritten(claim_->BeginDraft());
      draft_ = std::make_shared<BlobFile>(claim_->GetDraftPath(), BlobFile::Mode::Fill);
    }
    write(*draft_);
  } catch (...) {
    // After a failed write or sync the draft cannot be trusted. The next attempt copies from it, and so checks it.
    DiscardDraft();
    throw;
  }
}

void Store::DiscardDraft() {
  draft_.reset();
  claim_->DiscardDraft();
}

void Store::Commit() {
  RequireOpen();
  if (access_ == ContainerAccess::ReadOnly || root_ == committed_root_) return;
  const std::vector<Chunk*> chunks = ListChunks(root_);
  if (!claim_) return;

  // A draft that holds chunks which have been replaced or rolled back since is given up for a clean one.
  const auto in_use = std::ranges::count(chunks, draft_, &Chunk::file);
  if (draft_ && static_cast<size_t>(in_use) != draft_->GetAddedCount()) DiscardDraft();
  WriteDraft([&](BlobFile& draft) { Publish(draft, chunks); });
}

void Store::Publish(BlobFile& draft, const std::vector<Chunk*>& chunks) {
  draft.BeginBatch();
  std::string buffer;
  for (const Chunk* chunk : chunks) {
    if (chunk->file == draft_) continue;
    buffer.resize(chunk->size);
    chunk->Read(buffer);
    draft.Add(chunk->id, buffer);
  }
  WriteCatalogue(draft, root_);
  draft.EndBatch();

  // Copied first, since nothing may fail once the file has been replaced.
  Node published = root_;
  const std::error_code error = claim_->CommitDraft();
  // Callers roll back after a failure, so this one too stays a failed commit, though the file has the new version.
  if (error && claim_->HasReplaced()) throw NotDurable(error.message());
  CheckWritten(error);
  committed_root_ = std::move(published);
  for (Chunk* chunk : chunks) {
    chunk->file = draft_;
    std::string().swap(chunk->held_bytes);
  }
  draft_.reset();
}

void Store::Close() {
  try {
    Commit();
  } catch (...) {
    Release();
    throw;
  }
  Release();
}

void Store::Release() {
  open_ = false;
  root_ = {};
  committed_root_ = {};
  draft_.reset();
  claim_.reset();
}

}  // namespace tq::containers

std::chrono::milliseconds ContainerSetWriterPatience(std::chrono::milliseconds patience) {
  return std::chrono::milliseconds(tq::containers::writer_patience_ms.exchange(patience.count()));
}
