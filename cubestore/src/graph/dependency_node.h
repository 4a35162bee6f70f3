#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "cubestore/node.h"

// Frames, columns, formulas and frame views are the nodes of their document. This is how they live and die:
//
// - A frame owns its columns and formulas, and a column its formula, through unique_ptr. Every other node belongs to
//   the document's NodePool, which deletes what is left when the document goes. So a node may always use its document.
// - Whatever else points at a node, and is kept, is a TQWeakPtr or a reference value: names, a view's base and index
//   columns, a column's frame, the arguments of compiled formulas. Those turn null when the node is deleted, and a read
//   through one then gives the error Invalid. Plain pointers are for the length of one operation.
// - A node that others depend on is not deleted but retired: it turns invalid, and goes with its last dependant.
//
// A column depends on the columns and frames that its formula names, and a frame on the frames that its formulas name.
// Both ends of a link are always made and removed together, and links never form a cycle.

namespace tq {

class NodeDocument;
class NodePool;

// For the interfaces' getters that cannot fail.
template <class Target, class Value>
TQSuccess Give(Target& target, const Value& value) {
  target = value;
  return TQSuccess::Ok();
}

// For those that fail when there is no such object.
template <class Interface, class Object>
TQSuccess GiveIfAny(Interface*& target, Object* object) {
  target = object;
  return TQSuccess::If(object != nullptr);
}

}  // namespace tq

// The numbers are stored.
enum class NodeKind : int32_t { Other = 0, Frame = 1, Column = 2 };

class TQ_EXPORT TQDependencyNode : public TQNode {
 public:
  // Only a node that is about to be restored has no pool.
  explicit TQDependencyNode(NodeKind kind = NodeKind::Other, tq::NodePool* pool = nullptr, TQString name = {},
                            bool persistent = true);
  ~TQDependencyNode() override { Withdraw(); }

  // A node can be restored only as part of a document.
  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

  bool IsPersistent() const final { return persistent_; }
  TQSuccess GetName(TQString& name) const override { return tq::Give(name, name_); }
  TQSuccess SetName(const TQString& name) final { return tq::Give(name_, name); }
  TQSuccess AddDependency(TQNode& node) final;
  TQSuccess RemoveDependency(TQNode& node) final;
  TQSuccess CheckCycle(Direction direction) const final { return CheckCycle(GetLinks(direction), direction); }

  const TQString& GetName() const { return name_; }
  NodeKind GetKind() const { return kind_; }
  tq::NodeDocument* GetStore() const;
  bool IsValid() const { return valid_; }
  // Sets the flag alone.
  void MarkValid(bool valid = true) { valid_ = valid; }

  void RemoveDependencies();
  // In the order in which they were linked. Good until a link changes.
  std::span<TQDependencyNode* const> GetDependencies() const { return dependencies_; }
  std::span<TQDependencyNode* const> GetDependants() const { return dependants_; }
  // For the walks from all of these nodes.
  static TQSuccess CheckCycle(std::span<TQDependencyNode* const> nodes, Direction direction);

  // For a node that no other owns: deletes it now, or else invalidates it and leaves it to its dependants.
  void Retire();
  bool IsRetired() const { return retired_; }
  void Reinstate() { retired_ = false; }

 protected:
  tq::NodePool* GetPool() const { return pool_; }
  void Join(tq::NodePool& pool);
  void SetPersistent(bool persistent) { persistent_ = persistent; }
  // Takes the node out of everyone's reach. A destructor that deletes other nodes calls it first.
  void Withdraw();

  // The number by which the values in a stream refer to a frame or a column.
  void SaveReferenceIndex(TQArchiveWriter& archive) const;
  void RestoreReferenceIndex(TQArchiveReader& archive);

  // Invalidates this node and everything that depends on it, as far as they are valid.
  TQSuccess SpreadInvalidation();
  // Called for each node that this reaches. False when it is of a kind that stays valid.
  virtual bool DiscardState() { return false; }
  // Whether a dependant keeps it alive once it is retired.
  virtual bool IsNeeded() const { return !dependants_.empty(); }
  // Refreshes each that is not retired, and fails when one of them does.
  TQSuccess RefreshDependencies();

 private:
  std::span<TQDependencyNode* const> GetLinks(Direction direction) const {
    return direction == Direction::Dependants ? dependants_ : dependencies_;
  }
  void Link(TQDependencyNode& source);
  void Unlink(TQDependencyNode& source);
  bool IsLinkedTo(const TQDependencyNode& source) const;
  void Delete();

  tq::NodePool* pool_ = nullptr;
  TQString name_;
  NodeKind kind_;
  uint32_t stored_word_ = 0;  // means nothing here, but is read and written back
  bool valid_ = true;
  bool retired_ = false;
  bool persistent_;
  std::vector<TQDependencyNode*> dependants_;
  std::vector<TQDependencyNode*> dependencies_;
};
