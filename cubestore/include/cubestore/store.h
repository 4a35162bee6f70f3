#pragma once

#include <cstdint>
#include <functional>

#include "cubestore/frame.h"
#include "cubestore/frame_view.h"
#include "resourcestore/resource.h"
#include "tqldb/function.h"

class TQDomain;
class _TQStack;

// A local data store: a document of frames, the domains that their string columns share, and frame views. The "LDB"
// agent creates, loads and deletes it. It and all that is in it serve one thread at a time.
//
// This interface and those that it hands out are abstract and inline, so a library can use them without linking the
// store. A pointer that one of them gives is borrowed: it is good until the object is deleted, removed or rebuilt.
class TQ_EXPORT TQLDB : public TQResource, public TQReferenceTable {
 public:
  using TQResource::TQResource;

  // When the name is taken these fail, and give the frame that has it.
  virtual TQSuccess CreateFrame(const TQString& name, TQFrame*& frame) = 0;
  virtual TQSuccess CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) = 0;
  // Replaces a frame, and before it those that it is derived from, by a new one with the same columns and no data.
  virtual TQSuccess ResetFrameByName(const TQString& name) = 0;
  virtual TQSuccess ResetFrame(TQFrame* frame) = 0;
  // A frame that something depends on loses its name at once, and lives on, invalid, until nothing does.
  virtual TQSuccess DeleteFrame(const TQString& name) = 0;
  virtual TQSuccess ReleaseFrame(TQFrame* frame) = 0;
  // A copy is a new frame, not registered, whose cells read those of the original. Give it back with ReleaseFrame.
  virtual TQSuccess GetFrame(const TQString& name, TQFrame*& frame, bool copy) = 0;
  // Under its own name when none is given. A frame that had the name stays, without it, until it is released.
  virtual TQSuccess RegisterFrame(TQFrame* frame, const TQString& name) = 0;
  virtual TQSuccess ForEachFrame(const TQVisitor<TQFrame>& visit) = 0;

  virtual TQSuccess CreateFrameView(const TQString& name, TQFrame* base, TQFrameView*& view) = 0;
  virtual TQSuccess DeleteFrameViewObject(TQFrameView* view) = 0;
  virtual TQSuccess DeleteFrameView(const TQString& name) = 0;
  virtual TQSuccess HasFrameView(const TQString& name) const = 0;
  virtual TQSuccess ForEachFrameView(const TQVisitor<TQFrameView>& visit) = 0;

  // Every document of the agent sees these changes. A descriptor is borrowed.
  virtual TQSuccess AddFunction(const TQString& name, const TQFunctionDescriptor* descriptor) = 0;
  virtual TQSuccess RemoveFunction(const TQString& name) = 0;
  virtual TQSuccess RemoveFunctionDescriptor(const TQFunctionDescriptor* descriptor) = 0;
  virtual TQSuccess HasFunction(const TQString& name) const = 0;
  virtual TQSuccess ForEachFunction(const TQVisitor<const TQFunctionDescriptor>& visit) = 0;
  virtual TQSuccess Reserved1() { return TQSuccess::Failure(); }

  // The rest of the reference table, which is empty unless the document is being read or written. Searches give
  // kNoIndex for what is not there.
  virtual int32_t FindReferenceIndex(const TQReferable* object) const = 0;
  virtual TQSuccess SetReference(int32_t index, TQReferable* object) = 0;
  // The position of the first reference that waits for the object with this index.
  virtual int32_t FindPending(int32_t index) const = 0;
  virtual int32_t GetNextReferenceIndex() const = 0;
  virtual int32_t GetPendingCount() const = 0;
  virtual void IncrementReferenceIndex() = 0;
  virtual void IncrementPendingCount() = 0;

  // The domains of the indexed string columns, by name.
  virtual TQSuccess GetOrCreateDomain(const TQString& name, TQDomain*& domain) = 0;
  virtual TQSuccess FindDomain(const TQString& name, TQDomain*& domain) const = 0;
  // Fails as well while a column uses it.
  virtual TQSuccess DeleteDomain(const TQString& name) = 0;

  // Adds what the node's stream "Data" holds, except under names that are taken. When that fails, the document is as it
  // was.
  virtual TQSuccess LoadFromContainer(TQContainerNode& node) = 0;

  // Where formulas leave their values.
  virtual _TQStack& GetStack() = 0;
};

// The document that the process read or wrote last, or that was set; null once that is deleted.
TQ_EXPORT TQLDB* GetCurrentLDB();
TQ_EXPORT void SetCurrentLDB(TQLDB* document);
