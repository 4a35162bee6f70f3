#pragma once

#include "cubestore/frame.h"

// A working set around one frame of a document: that base frame, and temporary frames that go when the view goes. Their
// formulas can name the frames of the view, and no others. A view belongs to its document, and is never saved.
class TQ_EXPORT TQFrameView {
 public:
  virtual ~TQFrameView() = default;

  // These two fail when the view has a frame of that name.
  virtual TQSuccess CreateFrame(const TQString& name, TQFrame*& frame) = 0;
  virtual TQSuccess CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) = 0;
  // These two fail for the base frame, which is the document's.
  virtual TQSuccess DeleteFrame(const TQString& name) = 0;
  virtual TQSuccess ReleaseFrame(TQFrame* frame) = 0;
  virtual TQSuccess FindFrame(const TQString& name, TQFrame*& frame) const = 0;
  virtual TQSuccess ForEachFrame(const TQVisitor<TQFrame>& visit) = 0;

  virtual TQNode& AsNode() = 0;
};
