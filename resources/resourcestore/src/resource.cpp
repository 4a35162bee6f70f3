#include "resourcestore/resource.h"

TQ_DEFINE_CREATABLE_CLASS(TQResource, TQFirst);

TQResource::TQResource(const TQResourceHeader* header, TQContainerNodePtr node)
    : header_(header),
      node_(std::move(node)),
      no_stored_header_(!node_ || !node_->NodeOpenChild(TQResourceHeader::kNodeName)) {}
