#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "containerstore/container.h"
#include "corekit/file_descriptor.h"
#include "fault.h"
#include "os/claimed_file.h"
#include "tree.h"

namespace tq::containers {

// The names that lead from the top of a tree to a node.
using NodePath = std::vector<std::string>;

// One open container.
//
// A committed file is never written to again. New chunks go to a draft beside it; a commit copies the chunks that are
// still in use there too, adds the catalogue, and renames the draft over the file. So a crash leaves nothing to repair,
// readers need no locks and keep the version that they opened, and nothing that was deleted lingers in the file.
class Store {
 public:
  // A container in memory.
  Store();
  Store(const TQFileDescriptor& file, ContainerMode mode);
  ~Store();

  const TQFileDescriptor* GetFile() const { return file_ ? &*file_ : nullptr; }
  const std::string& GetDisplayName() const { return display_name_; }
  uint32_t GetNumber() const { return number_; }
  ContainerAccess GetAccess() const { return access_; }

  void RequireOpen() const;
  Node& GetNode(const NodePath& path);
  Node& GetNodeToChange(const NodePath& path);

  Chunk AddChunk(std::string_view bytes);

  void Commit();
  // Commits, and closes even when that faults.
  void Close();

 private:
  void Claim(ContainerMode mode);
  void Load(ContainerMode mode);
  void WriteDraft(const std::function<void(BlobFile&)>& write);
  void Publish(BlobFile& draft, const std::vector<Chunk*>& chunks);
  void DiscardDraft();
  void Release();

  std::optional<TQFileDescriptor> file_;
  std::string display_name_;
  uint32_t number_;
  ContainerAccess access_ = ContainerAccess::ReadWrite;
  bool open_ = true;

  Node root_;
  Node committed_root_;
  int64_t last_chunk_id_ = 0;
  std::optional<os::ClaimedFile> claim_;  // only a writer has one
  std::shared_ptr<BlobFile> draft_;
};

// What a node handle holds. It goes by names, so that a node which has been rolled back is simply not found.
struct Place {
  template <class Operation>
  auto Attempt(Operation operation) const {
    return containers::Attempt(store->GetDisplayName(), operation);
  }

  Node& Get() const { return store->GetNode(path); }
  Node& GetToChange() const { return store->GetNodeToChange(path); }

  std::shared_ptr<Store> store;
  NodePath path;
  TQContainerNodePtr parent;
};

}  // namespace tq::containers

struct TQContainerStream::Location {
  tq::containers::Place node;
  std::string name;
};
