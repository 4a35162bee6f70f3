#pragma once

#include "corekit/string.h"
#include "tqldb/object_ref.h"

// A frame, column, formula or frame view as a node of its document's dependency graph, and as an object of a registered
// class. AsNode leads here from each of the four, and dynamic_cast leads back.
//
// Compiling a formula makes its owner's links, and drops those that were made by hand.
class TQ_EXPORT TQNode : public TQReferable {
 public:
  enum class Direction { Dependants, Dependencies };

  // Columns and frames have the first and the last of these three, and frames alone the second.
  virtual TQSuccess Invalidate() { return TQSuccess::Failure(); }
  virtual TQSuccess Recompute() { return TQSuccess::Failure(); }
  virtual TQSuccess Refresh() { return TQSuccess::Failure(); }
  // Whether it is saved even when nothing that is saved needs it.
  virtual bool IsPersistent() const = 0;

  virtual TQSuccess GetName(TQString& name) const = 0;
  // Its frame or document goes on finding it by the former name, until it is saved and loaded.
  virtual TQSuccess SetName(const TQString& name) = 0;

  // Each makes both ends of the link, unless it is there or would close a cycle. That is no failure; a node of another
  // document is.
  virtual TQSuccess AddDependency(TQNode& source) = 0;
  TQSuccess AddDependant(TQNode& reader) { return reader.AddDependency(*this); }
  // Each removes both ends. A source that was deleted or removed earlier goes with its last dependant.
  virtual TQSuccess RemoveDependency(TQNode& source) = 0;
  TQSuccess RemoveDependant(TQNode& reader) { return reader.RemoveDependency(*this); }
  // Succeeds when no walk from here comes back to a node that it has passed.
  virtual TQSuccess CheckCycle(Direction direction) const = 0;
};
