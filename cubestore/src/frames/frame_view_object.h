/*
 * Declares a scope of named frames that is itself a node of the document's graph. The overloads of
 * FindFrame differ in how they report a missing name: one answers null, the other fails.
 */
#pragma once

#include "cubestore/frame_view.h"
#include "frames/frame_object.h"
#include "graph/directory.h"

class TQ_EXPORT _TQFrameView final : public TQFrameView, public TQDependencyNode {
  TQ_DECLARE_CLASS();

 public:
  _TQFrameView() = default;
  _TQFrameView(tq::NodeDocument& document, const TQString& name, _TQFrame& base);
  ~_TQFrameView() override;

  _TQFrame* FindFrame(const TQString& name) const { return frames_.Find(name); }

  TQSuccess CreateFrame(const TQString& name, TQFrame*& frame) override;
  TQSuccess CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) override;
  TQSuccess DeleteFrame(const TQString& name) override;
  TQSuccess ReleaseFrame(TQFrame* frame) override;
  TQSuccess FindFrame(const TQString& name, TQFrame*& frame) const override {
    return tq::GiveIfAny(frame, FindFrame(name));
  }
  TQSuccess ForEachFrame(const TQVisitor<TQFrame>& visit) override { return frames_.ForEach(visit); }
  TQNode& AsNode() override { return *this; }

 private:
  /* Weak, because the view does not own its base; DeleteFrame and the destructor compare against
     it to spare that frame. */
  TQWeakPtr<_TQFrame> base_;
  tq::Directory<_TQFrame> frames_;
};
