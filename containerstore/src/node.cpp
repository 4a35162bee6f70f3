/*
 * Gives access to the nodes of a container through handles that hold a store and a path of names,
 * not a pointer into the tree. Operations that touch the tree run inside Attempt and walk the path
 * anew from the top. Children and streams are looked up or added in the node found there, and the
 * new handle carries the place along. Changes stay in the store's tree until a commit.
 */
#include "containerstore/node.h"

#include "corekit/list.h"
#include "corekit/string.h"
#include "store.h"

namespace tq::containers {
namespace {

// The child's path is the parent's plus one name. The parent handle must already be owned by a
// shared pointer, or shared_from_this throws; the child then keeps it alive.
TQContainerNodePtr MakeChildHandle(const TQContainerNode& parent, const TQString& name) {
  Place place{parent.GetPlace().store, parent.GetPlace().path,
              std::const_pointer_cast<TQContainerNode>(parent.shared_from_this())};
  place.path.emplace_back(name.View());
  return std::make_shared<TQContainerNode>(std::move(place));
}

template <class T>
void AppendNames(const NameTable<T>& table, TQListTQString& names) {
  table.ForEach([&](const std::string& name, const T&) { names.AddTail(TQString(name)); });
}

}  // namespace
}  // namespace tq::containers

using namespace tq::containers;

TQContainerNode::TQContainerNode(Place place) : place_(std::make_unique<Place>(std::move(place))) {}

TQContainerNode::~TQContainerNode() = default;

TQString TQContainerNode::NodeGetName() const {
  return place_->path.empty() ? TQString() : TQString(place_->path.back());
}

uint32_t TQContainerNode::NodeGetNumber() const { return place_->store->GetNumber(); }

TQContainerNodePtr TQContainerNode::NodeOpenChild(const TQString& name) const {
  return place_->Attempt([&] {
    if (!place_->Get().children.Find(name.View())) throw NotFound("node", name.View());
    return MakeChildHandle(*this, name);
  });
}

TQContainerNodePtr TQContainerNode::NodeCreateChild(const TQString& name) {
  return place_->Attempt([&] {
    // The top has an empty path, so a node with kMaxDepth names in its path can exist but takes no
    // children.
    if (place_->path.size() >= kMaxDepth) throw Fault{ContainerErrorCode::Misuse, "the nodes are nested too deeply"};
    if (!place_->GetToChange().children.Add(name.View(), {})) throw AlreadyExists("node", name.View());
    return MakeChildHandle(*this, name);
  });
}

TQContainerNodePtr TQContainerNode::NodeOpenOrCreateChild(const TQString& name) {
  auto child = NodeOpenChild(name);
  return child ? child : NodeCreateChild(name);
}

TQContainerStreamPtr TQContainerNode::NodeOpenStream(const TQString& name) const {
  return place_->Attempt([&] {
    if (!place_->Get().streams.Find(name.View())) throw NotFound("stream", name.View());
    return std::make_unique<TQContainerStream>(*place_, name);
  });
}

TQContainerStreamPtr TQContainerNode::NodeCreateStream(const TQString& name) {
  return place_->Attempt([&] {
    if (!place_->GetToChange().streams.Add(name.View(), std::make_shared<Content>())) {
      throw AlreadyExists("stream", name.View());
    }
    return std::make_unique<TQContainerStream>(*place_, name);
  });
}

TQContainerStreamPtr TQContainerNode::NodeOpenOrCreateStream(const TQString& name) {
  auto stream = NodeOpenStream(name);
  // Moved because the conditional would otherwise copy the handle.
  return stream ? std::move(stream) : NodeCreateStream(name);
}

// Store and path are compared, not handles, so a stream opened through another handle to the same
// node is accepted. A null stream is misuse, and a name that is already gone counts as deleted.
TQSuccess TQContainerNode::NodeDeleteStream(TQContainerStreamPtr stream) {
  return place_->Attempt([&] {
    const TQContainerStream::Location* location = stream ? stream->location_.get() : nullptr;
    if (!location || location->node.store != place_->store || location->node.path != place_->path) {
      throw Fault{ContainerErrorCode::Misuse, "the stream to be deleted is not one of this node's"};
    }
    place_->GetToChange().streams.Remove(location->name);
  });
}

// Names are appended in the order of adding; what the list already holds stays.
void TQContainerNode::NodeListChildren(TQListTQString& names) const {
  place_->Attempt([&] { AppendNames(place_->Get().children, names); });
}

void TQContainerNode::NodeListStreams(TQListTQString& names) const {
  place_->Attempt([&] { AppendNames(place_->Get().streams, names); });
}

// Commits the whole store, not just this node, and does not look the node up first.
TQSuccess TQContainerNode::NodeCommit() {
  return place_->Attempt([&] { place_->store->Commit(); });
}
