#pragma once

#include <cstdint>
#include <memory>

#include "corekit/success.h"
#include "os/export.h"

class TQContainerNode;
class TQContainerStream;
class TQListTQString;
class TQString;

namespace tq::containers {
struct Place;
}

using TQContainerNodePtr = std::shared_ptr<TQContainerNode>;
using TQContainerStreamPtr = std::unique_ptr<TQContainerStream>;

// A folder within a container. Names are any bytes and are compared exactly; a child and a stream may have the same.
//
// Nodes are shared: whoever was lent a plain pointer can keep the node with shared_from_this.
class TQ_EXPORT TQContainerNode : public std::enable_shared_from_this<TQContainerNode> {
 public:
  explicit TQContainerNode(tq::containers::Place place);
  ~TQContainerNode();

  // Empty for the top-level node.
  TQString NodeGetName() const;
  // Tells the node's container from every other that this process has opened.
  uint32_t NodeGetNumber() const;

  // Open answers null when the name is not there, and Create when it is.
  TQContainerNodePtr NodeOpenChild(const TQString& name) const;
  TQContainerNodePtr NodeCreateChild(const TQString& name);
  TQContainerNodePtr NodeOpenOrCreateChild(const TQString& name);
  TQContainerStreamPtr NodeOpenStream(const TQString& name) const;
  TQContainerStreamPtr NodeCreateStream(const TQString& name);
  TQContainerStreamPtr NodeOpenOrCreateStream(const TQString& name);

  // Fails for a null stream, and for one of another node.
  TQSuccess NodeDeleteStream(TQContainerStreamPtr stream);

  // These append the names, in the order in which they were created.
  void NodeListChildren(TQListTQString& names) const;
  void NodeListStreams(TQListTQString& names) const;

  // Puts every change to the whole container on the disk, atomically and durably. It takes time in proportion to the
  // size of the file, and none when nothing has changed. After a failure the file is as it was, and the changes are
  // still there to be committed. It fails while a stream's writer is open or has failed.
  TQSuccess NodeCommit();
  // Commits what closing the container would, for a caller who wants to know the outcome.
  TQSuccess NodePrepareClose() { return NodeCommit(); }

  const tq::containers::Place& GetPlace() const { return *place_; }

 private:
  std::unique_ptr<const tq::containers::Place> place_;
};
