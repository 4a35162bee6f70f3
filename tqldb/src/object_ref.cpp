/*
 * Lets references outlive their object by sharing a counted Link, whose object pointer
 * ClearReferences sets to null.
 */
#include "tqldb/object_ref.h"

TQObjectRef::TQObjectRef(TQReferable* object) {
  if (!object) return;
  if (object->links_) {
    link_ = object->links_;
    ++link_->users;
  } else {
    link_ = new Link;
    object->Adopt(link_);
  }
}

TQObjectRef TQObjectRef::Pending() {
  TQObjectRef reference;
  reference.link_ = new Link{.pending = true};
  return reference;
}

void TQObjectRef::Bind(TQReferable* object) const {
  // Clearing the pending flag makes later calls do nothing.
  if (object && link_ && std::exchange(link_->pending, false)) object->Adopt(link_);
}

void TQObjectRef::Release(Link* link) {
  if (--link->users == 0) delete link;
}

void TQReferable::Adopt(TQObjectRef::Link* link) {
  link->object = this;
  link->next = std::exchange(links_, link);
  // The object counts as a user itself, so its list never holds a deleted link.
  ++link->users;
}

void TQReferable::ClearReferences() {
  while (links_) {
    TQObjectRef::Link* link = std::exchange(links_, links_->next);
    link->object = nullptr;
    TQObjectRef::Release(link);
  }
}
