/*
 * Keeps the graph of nodes that depend on each other, and decides when a node may be deleted. Each
 * link is stored at both ends, and Link and Unlink change the two together, so the other methods
 * go through them. Invalidation runs from a node to its dependants, and refreshing runs to its
 * dependencies. A retired node lives on until RemoveDependency takes away what still needed it.
 * When a document is loaded, Restore makes the links again from the saved dependencies.
 */
#include "graph/dependency_node.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "corekit/container_forms.h"
#include "graph/loading.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"

namespace {

// From the back, which is where links are mostly taken from.
void Erase(std::vector<TQDependencyNode*>& nodes, const TQDependencyNode* node) {
  const auto found = std::find(nodes.rbegin(), nodes.rend(), node);
  // The base of a reverse iterator points one element further on, so it takes a step first. One
  // entry goes at most, and a missing node changes nothing.
  if (found != nodes.rend()) nodes.erase(std::next(found).base());
}

bool Contains(std::span<TQDependencyNode* const> nodes, const TQDependencyNode* node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

}  // namespace

TQDependencyNode::TQDependencyNode(NodeKind kind, tq::NodePool* pool, TQString name, bool persistent)
    : name_(std::move(name)), kind_(kind), persistent_(persistent) {
  if (pool) Join(*pool);
}

tq::NodeDocument* TQDependencyNode::GetStore() const { return pool_ ? pool_->GetDocument() : nullptr; }

void TQDependencyNode::Join(tq::NodePool& pool) {
  pool_ = &pool;
  pool.Add(*this);
}

// Dependants merely lose their link and are not deleted. The node's own dependencies go through
// RemoveDependency instead, because this may have been the last dependant of a retired source,
// which is then deleted.
void TQDependencyNode::Withdraw() {
  ClearReferences();
  if (pool_) pool_->Remove(*this);
  while (!dependants_.empty()) dependants_.back()->Unlink(*this);
  RemoveDependencies();
}

// The node may be gone when this returns, so a caller must not use it afterwards.
void TQDependencyNode::Retire() {
  if (!IsNeeded()) return Delete();
  retired_ = true;
  Invalidate();
}

void TQDependencyNode::Delete() {
  if (pool_) {
    pool_->Delete(*this);
  } else {
    delete this;
  }
}

void TQDependencyNode::Link(TQDependencyNode& source) {
  dependencies_.push_back(&source);
  source.dependants_.push_back(this);
}

void TQDependencyNode::Unlink(TQDependencyNode& source) {
  Erase(dependencies_, &source);
  Erase(source.dependants_, this);
}

// Both ends hold the same link, so the shorter list is enough: with 3 dependencies and a source
// that has 500 dependants, 3 entries are searched.
bool TQDependencyNode::IsLinkedTo(const TQDependencyNode& source) const {
  return dependencies_.size() < source.dependants_.size() ? Contains(dependencies_, &source)
                                                          : Contains(source.dependants_, this);
}

TQSuccess TQDependencyNode::AddDependency(TQNode& node) {
  auto* source = dynamic_cast<TQDependencyNode*>(&node);
  if (!source || source->pool_ != pool_) return TQSuccess::Failure();
  if (IsLinkedTo(*source)) return TQSuccess::Ok();
  // The link has to be in place for the check to see a cycle through it. One that closes a cycle,
  // such as a node's link to itself, is taken out again, and the call still succeeds.
  Link(*source);
  // A new reader seldom has dependants of its own, so this is the short way round.
  if (!CheckCycle(Direction::Dependants)) Unlink(*source);
  return TQSuccess::Ok();
}

TQSuccess TQDependencyNode::RemoveDependency(TQNode& node) {
  if (auto* source = dynamic_cast<TQDependencyNode*>(&node)) {
    Unlink(*source);
    if (source->retired_ && !source->IsNeeded()) source->Delete();
  }
  return TQSuccess::Ok();
}

void TQDependencyNode::RemoveDependencies() {
  while (!dependencies_.empty()) RemoveDependency(*dependencies_.back());
}

// Walks depth first with a path of its own instead of recursion, so a long chain of nodes does not
// use up the call stack.
TQSuccess TQDependencyNode::CheckCycle(std::span<TQDependencyNode* const> nodes, Direction direction) {
  struct Step {
    const TQDependencyNode* node;
    std::span<TQDependencyNode* const> left;
  };
  std::vector<Step> path = {{nullptr, nodes}};
  std::unordered_map<const TQDependencyNode*, bool> is_on_path;
  while (!path.empty()) {
    Step& step = path.back();
    if (step.left.empty()) {
      // The entry stays, as false, to mark a node that is done. If A leads to B and C, and both
      // lead to D, the second visit to D finds false: it is neither walked again nor taken for a
      // cycle.
      is_on_path[step.node] = false;
      path.pop_back();
      continue;
    }
    const TQDependencyNode* next = step.left.front();
    step.left = step.left.subspan(1);
    const auto [entry, is_new] = is_on_path.emplace(next, true);
    if (is_new) {
      path.push_back({next, next->GetLinks(direction)});
    } else if (entry->second) {
      return TQSuccess::Failure();
    }
  }
  return TQSuccess::Ok();
}

TQSuccess TQDependencyNode::SpreadInvalidation() {
  std::vector<TQDependencyNode*> reached = {this};
  while (!reached.empty()) {
    TQDependencyNode& node = *reached.back();
    reached.pop_back();
    // The spread ends at a node that is already invalid, so its dependants are not reached through
    // it. This also stops a second visit to a node with several sources.
    if (!node.valid_ || !node.DiscardState()) continue;
    node.valid_ = false;
    reached.insert(reached.end(), node.dependants_.begin(), node.dependants_.end());
  }
  return TQSuccess::Ok();
}

TQSuccess TQDependencyNode::RefreshDependencies() {
  // Refreshing one source can delete another, and even this node.
  const std::vector<TQWeakPtr<TQDependencyNode>> sources(dependencies_.begin(), dependencies_.end());
  bool all_refreshed = true;
  // The loop uses local variables alone, as this node may be gone after a refresh. A failure does
  // not keep the remaining sources from being refreshed.
  for (const auto& source : sources) {
    if (source && !source->retired_ && !source->Refresh()) all_refreshed = false;
  }
  return TQSuccess::If(all_refreshed);
}

void TQDependencyNode::Restore(TQArchiveReader& archive) {
  tq::NodePool* pool = tq::Loading::Enrol(archive, *this);
  if (!pool) return;
  Join(*pool);

  // The fields must be read in the order in which Save writes them.
  archive >> name_ >> stored_word_;
  if (archive.ReadValue<int32_t>() != static_cast<int32_t>(kind_)) archive.Fail();
  valid_ = archive.ReadValue<int32_t>() != 0;
  retired_ = archive.ReadValue<int32_t>() != 0;
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    auto* source = tq::Loading::Read<TQDependencyNode>(archive, tq::Presence::Required);
    // A source listed twice is linked once. Cycles are not looked for here, but in
    // Loading::CheckLinks.
    if (source && !IsLinkedTo(*source)) Link(*source);
  }
}

void TQDependencyNode::Save(TQArchiveWriter& archive) const {
  archive << name_ << stored_word_ << static_cast<int32_t>(kind_) << int32_t{valid_} << int32_t{retired_};
  TQSaveSequence(archive, dependencies_);
}

void TQDependencyNode::SaveReferenceIndex(TQArchiveWriter& archive) const {
  if (!GetStore()) return archive.Fail();
  archive << GetStore()->GetReferenceIndex(const_cast<TQDependencyNode*>(this));
}

void TQDependencyNode::RestoreReferenceIndex(TQArchiveReader& archive) {
  const auto index = archive.ReadValue<int32_t>();
  if (!archive.HasFailed() && !GetStore()->SetReference(index, this)) archive.Fail();
}
