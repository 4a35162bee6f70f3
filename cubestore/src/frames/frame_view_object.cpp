/*
 * Gives a group of frames names of their own, apart from the document's. It starts with a base
 * frame made elsewhere, and each frame created here gets the view as its scope, so its formulas
 * look names up in the view. The document still takes part when a frame is released.
 */
#include "frames/frame_view_object.h"

#include "frames/frame_object.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"

TQ_DEFINE_CREATABLE_CLASS(_TQFrameView, TQFirst);

_TQFrameView::_TQFrameView(tq::NodeDocument& document, const TQString& name, _TQFrame& base)
    : TQDependencyNode(NodeKind::Other, &document.GetNodes(), name), base_(&base) {
  frames_.Enter(base.GetName(), base);
}

_TQFrameView::~_TQFrameView() {
  Withdraw();
  // The base frame is not the view's to retire.
  for (const auto& frame : frames_.List()) {
    // One that has been registered since is the document's.
    if (frame && frame.Get() != base_.Get() && GetStore()->FindFrame(frame->GetName()) != frame.Get()) frame->Retire();
  }
}

TQSuccess _TQFrameView::CreateFrame(const TQString& name, TQFrame*& frame) {
  TQFrameKey key;
  key.name = name;
  key.persistent = false;
  return CreateFrameFromKey(key, frame);
}

TQSuccess _TQFrameView::CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) {
  frame = nullptr;
  if (!GetStore() || FindFrame(key.name)) return TQSuccess::Failure();
  auto* created = new _TQFrame(*GetStore(), key, this);
  frames_.Enter(key.name, *created);
  return tq::Give(frame, created);
}

TQSuccess _TQFrameView::DeleteFrame(const TQString& name) {
  if (!FindFrame(name) || FindFrame(name) == base_.Get()) return TQSuccess::Failure();
  // Take removes the name from the view before the document lets go of the frame.
  return GetStore()->ReleaseFrame(frames_.Take(name));
}

TQSuccess _TQFrameView::ReleaseFrame(TQFrame* frame) {
  TQString name;
  if (!frame || !frame->GetName(name) || FindFrame(name) != frame) return TQSuccess::Failure();
  return DeleteFrame(name);
}
