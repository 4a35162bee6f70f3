/*
 * Opens and closes containers by wrapping a Store in a top-level node, whose place has an empty
 * parent. That empty parent is how ContainerCloseTop tells a top-level node from the others.
 */
#include "containerstore/container.h"

#include "store.h"

using namespace tq::containers;

namespace {

TQContainerNodePtr MakeTopHandle(std::shared_ptr<Store> store) {
  return std::make_shared<TQContainerNode>(Place{std::move(store), {}, nullptr});
}

}  // namespace

TQContainerNodePtr ContainerOpenFile(const TQFileDescriptor& file, ContainerMode mode) {
  return Attempt(file.FullPath().View(), [&] { return MakeTopHandle(std::make_shared<Store>(file, mode)); });
}

TQContainerNodePtr ContainerOpenFileForClient(const TQBusClient*, const TQFileDescriptor& file) {
  auto top = ContainerOpenFile(file, ContainerMode::ReadWrite);
  // The error is looked at only when the open has failed, since a success may leave an older one
  // standing. Failures other than CannotWrite are not retried.
  if (top || ContainerLastError().GetErrorCode() != ContainerErrorCode::CannotWrite) return top;
  return ContainerOpenFile(file, ContainerMode::ReadOnly);
}

TQContainerNodePtr ContainerOpenInMemory() { return MakeTopHandle(std::make_shared<Store>()); }

TQSuccess ContainerCloseTop(TQContainerNodePtr& top) {
  // The caller's pointer is emptied even when closing fails or the node is refused. The local one
  // keeps the node, and so the place, alive until the end.
  const TQContainerNodePtr node = std::move(top);
  if (!node) return TQSuccess::Ok();
  const Place& place = node->GetPlace();
  return place.Attempt([&] {
    if (place.parent) throw Fault{ContainerErrorCode::Misuse, "only the top-level node can close its container"};
    place.store->Close();
  });
}

TQContainerNodePtr ContainerParent(const TQContainerNode& node) { return node.GetPlace().parent; }

const TQFileDescriptor* ContainerGetFile(const TQContainerNode& node) { return node.GetPlace().store->GetFile(); }

ContainerAccess ContainerGetAccess(const TQContainerNode& node) { return node.GetPlace().store->GetAccess(); }
