#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "containerstore/node.h"
#include "corekit/first.h"
#include "resourcestore/resource_header.h"

// The base of every stored document. It has the document's header, and a share in the container node where the document
// lives. When the document goes, and with it the last of its copies, a top-level node closes its container, even for
// others who still hold a part of it; a child node is only given back.
//
// A document takes part in the resource manager's protocol by overriding the four operations below, which fail here.
class TQ_EXPORT TQResource : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  // What the other users of a document are told through TQBusClient::OnEvent when one of them has saved it.
  static constexpr int32_t kUpdatedEvent = 2;

  TQResource() = default;
  // Copies the header. Either may be null.
  TQResource(const TQResourceHeader* header, TQContainerNodePtr node);
  TQResource(int32_t /*reserved*/, const TQResourceHeader* header, TQContainerNodePtr node)
      : TQResource(header, std::move(node)) {}
  TQResource(const TQResource&) = default;
  TQResource& operator=(const TQResource&) = delete;
  ~TQResource() override;

  // Takes over the contents of the update copy, which has just been saved.
  virtual TQSuccess UpdateFrom(const TQResource* /*saved*/) { return TQSuccess::Failure(); }
  // The object that the holder of the lock may change: this one, or a copy that the document's class goes on owning.
  virtual TQResource* BeginUpdate() { return nullptr; }
  // Called on the update copy, which is not used again after a success.
  virtual TQSuccess EndUpdate() { return TQSuccess::Failure(); }
  // Writes the contents beside the header. The caller commits.
  virtual TQSuccess SaveToContainer(TQContainerNode& /*node*/) { return TQSuccess::Failure(); }

  const TQResourceHeader& GetHeader() const { return header_; }
  TQResourceHeader& GetHeader() { return header_; }
  TQResourceItem* GetItem() const { return header_.GetItem(); }
  void SetConnection(const TQRdbmsConnect& connection, ResourceItemKind kind) {
    header_.SetConnection(connection, kind);
  }

  // Null for a new document until it is saved.
  const TQContainerNodePtr& GetNode() const { return node_; }
  // Lets go of the node it had, without closing it.
  void SetNode(TQContainerNodePtr node);

  // Whether it was made for a node without a stored header, or for none, and has not been saved since.
  bool HasNoStoredHeader() const { return no_stored_header_; }
  void SetNoStoredHeader(bool missing) { no_stored_header_ = missing; }

 private:
  struct NodeSharers {};

  TQResourceHeader header_;
  TQContainerNodePtr node_;
  // Shared with the copies that have the same node, so that the last of them closes it.
  std::shared_ptr<const NodeSharers> sharers_;
  bool no_stored_header_ = false;
};
