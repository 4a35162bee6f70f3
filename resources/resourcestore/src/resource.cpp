#include "resourcestore/resource.h"

#include "containerstore/container.h"

TQ_DEFINE_CREATABLE_CLASS(TQResource, TQFirst);

TQResource::TQResource(const TQResourceHeader* header, TQContainerNodePtr node)
    : header_(header), no_stored_header_(!node || !node->NodeOpenChild(TQResourceHeader::kNodeName)) {
  SetNode(std::move(node));
}

// Nobody is left to be told of a failure to close.
TQResource::~TQResource() {
  if (!node_ || sharers_.use_count() > 1 || ContainerParent(*node_)) return;
  node_->NodePrepareClose();
  ContainerCloseTop(node_);
}

void TQResource::SetNode(TQContainerNodePtr node) {
  if (node == node_) return;
  sharers_ = node ? std::make_shared<const NodeSharers>() : nullptr;
  node_ = std::move(node);
}
