#pragma once

#include <vector>

#include "corekit/hash_map.h"
#include "tqldb/object_ref.h"

namespace tq {

// Nodes by name. It owns nothing, and a node that is deleted is no longer there.
template <class Node>
class Directory {
 public:
  Node* Find(const TQString& name) const {
    const TQWeakPtr<Node>* entry = entries_.Find(name);
    return entry ? entry->Get() : nullptr;
  }

  // Replaces any other of that name.
  void Enter(const TQString& name, Node& node) { entries_.SetAt(name, &node); }
  // Frees the name, and answers the node that had it.
  Node* Take(const TQString& name) {
    Node* node = Find(name);
    entries_.RemoveKey(name);
    return node;
  }
  // Frees the name if it is this node's.
  void Remove(const TQString& name, const Node& node) {
    if (Find(name) == &node) entries_.RemoveKey(name);
  }
  // Frees every name of the nodes that are chosen, whatever those call themselves by now.
  template <class Choose>
  void RemoveIf(const Choose& choose) {
    std::vector<TQString> names;
    for (const auto& [name, node] : entries_) {
      if (node && choose(*node.Get())) names.push_back(name);
    }
    for (const TQString& name : names) entries_.RemoveKey(name);
  }

  // In the order of a walk, which is also the order in which they are saved. It is a copy, so nodes may come and go.
  std::vector<TQWeakPtr<Node>> List() const {
    std::vector<TQWeakPtr<Node>> nodes;
    for (const auto& [name, node] : entries_) {
      if (node) nodes.push_back(node);
    }
    return nodes;
  }

  // Stops, and fails, at the first visit that does not succeed.
  template <class Visit>
  TQSuccess ForEach(const Visit& visit) const {
    for (const TQWeakPtr<Node>& node : List()) {
      if (node && !visit(*node.Get())) return TQSuccess::Failure();
    }
    return TQSuccess::Ok();
  }

 private:
  TQHashMap<TQString, TQWeakPtr<Node>, TQTextKey> entries_;
};

}  // namespace tq
