/*
 * Keeps track of the nodes and objects made while one document is read, so that a failed load can
 * be undone. While a Loading lives, nodes being restored find it through the thread's current
 * pointer and enrol, and their owners then claim them. Its destructor restores the archive's class
 * filter and clears up.
 */
#include "graph/loading.h"

#include <algorithm>
#include <array>

#include "graph/node_pool.h"
#include "utilkit/object_array.h"

namespace tq {
namespace {

// A document cannot lie within another, so a thread reads one at a time.
thread_local Loading* current = nullptr;

}  // namespace

bool Loading::IsArrayClass(const TQClassRecord& record) {
  const std::array classes = {&TQArrayLPTQFirst::class_record, &TQArrayUByte::class_record,
                              &TQArrayUShort::class_record, &TQArrayULong::class_record};
  return std::ranges::find(classes, &record) != classes.end();
}

Loading::Loading(NodePool& pool, TQArchiveReader& archive, TQArchiveReader::ClassFilter stored_classes)
    : pool_(pool),
      archive_(archive),
      earlier_objects_(archive.GetCreatedObjects().size()),
      outer_filter_(archive.SetClassFilter(stored_classes)) {
  current = this;
}

Loading::~Loading() {
  current = nullptr;
  archive_.SetClassFilter(outer_filter_);
  const std::vector<TQFirst*> objects = archive_.GetCreatedObjects();
  // Objects from before this load are skipped: if there were 3, the loop starts at index 3. Arrays
  // among the later ones are deleted, even after a load that succeeded.
  for (const TQFirst* object : std::span(objects).subspan(earlier_objects_)) {
    if (IsArrayClass(*object->GetRuntimeClass())) delete object;
  }
  if (archive_.HasFailed()) pool_.Delete(nodes_);
  // What follows in the stream must not reach what has just been deleted.
  archive_.ResetTable();
}

void Loading::CheckLinks() {
  // Failing the archive is what makes the destructor delete the nodes.
  if (!TQDependencyNode::CheckCycle(nodes_, TQDependencyNode::Direction::Dependencies)) archive_.Fail();
}

Loading* Loading::Of(TQArchiveReader& archive) {
  if (current && &current->archive_ == &archive) return current;
  archive.Fail();
  return nullptr;
}

NodePool* Loading::Enrol(TQArchiveReader& archive, TQDependencyNode& node) {
  Loading* loading = Of(archive);
  if (!loading) return nullptr;
  loading->nodes_.push_back(&node);
  loading->unclaimed_.insert(&node);
  return &loading->pool_;
}

bool Loading::Claim(TQArchiveReader& archive, TQDependencyNode& node) {
  Loading* loading = Of(archive);
  // A node can be claimed once. A second claim finds nothing to erase and fails the archive, so
  // two owners cannot share it.
  if (!loading || loading->unclaimed_.erase(&node) == 0) {
    archive.Fail();
    return false;
  }
  // A claimed node has an owner, so a retired flag from the stream is dropped.
  node.Reinstate();
  return true;
}

double Loading::GetVersion(const TQArchiveReader& archive) {
  const double version = archive.GetHeader().GetNumber();
  return version < 0 ? kCurrentVersion : version;
}

}  // namespace tq
