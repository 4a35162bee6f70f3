#pragma once

#include <vector>

#include "linkdialogs/connect_entry.h"

namespace tq {

// Where the connections of one kind are kept. Destroying it closes it.
class ConnectionSource {
 public:
  // New, modified and deleted entries, in the order of their list.
  using Changes = std::vector<TQConnectEntry*>;

  explicit ConnectionSource(ConnectionKind kind) : kind_(kind) {}
  ConnectionSource(const ConnectionSource&) = delete;
  ConnectionSource& operator=(const ConnectionSource&) = delete;
  virtual ~ConnectionSource() = default;

  ConnectionKind GetKind() const { return kind_; }

  // Answers the changes that the source now has for good. New ones among them have their record ids; nothing else about
  // an entry changes.
  virtual Changes Write(const Changes& changes) = 0;

 private:
  ConnectionKind kind_;
};

}  // namespace tq
