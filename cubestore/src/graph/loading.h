#pragma once

#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "corekit/object_archive.h"
#include "graph/dependency_node.h"

namespace tq {

enum class Presence { Optional, Required };

// The versions at which the stored form changed.
inline constexpr double kVersionWithUnusedSortKeys = 1.03;
inline constexpr double kVersionWithSortKeys = 1.031;
inline constexpr double kVersionWithColumnFrames = 1.04;
inline constexpr double kCurrentVersion = 1.04;

// Watches over one document while it is read, since a stream can make any object refer to any other.
//
// Only the classes that the document names can be created. Each node joins the document's pool before anything is read
// into it, and can be taken over by one owner at most. Nothing is deleted before the end; then the arrays go, which
// were only ever containers, and after a failure every node too.
class Loading {
 public:
  // The filter lets through the classes of the document's nodes, and the arrays that they keep their cells in.
  Loading(NodePool& pool, TQArchiveReader& archive, TQArchiveReader::ClassFilter stored_classes);
  Loading(const Loading&) = delete;
  Loading& operator=(const Loading&) = delete;
  ~Loading();

  // Fails the archive when the links between the nodes form a cycle.
  void CheckLinks();
  // Every node read so far.
  std::span<TQDependencyNode* const> GetNodes() const { return nodes_; }

  // For Restore. Each fails the archive, and answers null, when it meets what a sound stream cannot hold.

  // The pool for a new node to join. There is none unless a document is being read from this very archive.
  static NodePool* Enrol(TQArchiveReader& archive, TQDependencyNode& node);

  // An object that may still be in the middle of its own Restore.
  template <class T>
  static T* Read(TQArchiveReader& archive, Presence presence) {
    return Expect<T>(archive, archive.ReadObject(), presence);
  }
  template <class T>
  static T* Expect(TQArchiveReader& archive, TQFirst* object, Presence presence) {
    T* expected = dynamic_cast<T*>(object);
    if (!expected && (object || presence == Presence::Required)) archive.Fail();
    return expected;
  }
  template <class Node>
  static std::unique_ptr<Node> ReadOwned(TQArchiveReader& archive, Presence presence) {
    Node* node = Read<Node>(archive, presence);
    return std::unique_ptr<Node>(node && Claim(archive, *node) ? node : nullptr);
  }

  // The arrays that a stream may hold for the nodes' cells. They are only containers, and go when the reading ends.
  static bool IsArrayClass(const TQClassRecord& record);

  // A stream without a header is taken to be of today's form.
  static double GetVersion(const TQArchiveReader& archive);

 private:
  static Loading* Of(TQArchiveReader& archive);
  static bool Claim(TQArchiveReader& archive, TQDependencyNode& node);

  NodePool& pool_;
  TQArchiveReader& archive_;
  size_t earlier_objects_;
  TQArchiveReader::ClassFilter outer_filter_;
  std::vector<TQDependencyNode*> nodes_;
  std::unordered_set<const TQDependencyNode*> unclaimed_;
};

}  // namespace tq
