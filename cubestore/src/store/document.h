/*
 * Declares the document that ties frames, frame views, named string domains and a function
 * dictionary together. Calls that take a frame first check that it belongs to this document, and
 * fail otherwise. Loading and saving make the document the current one and then run Restore or
 * Save, which share the reference table with the objects being streamed and clear it at the start
 * and at the end. While reading, references to objects not yet seen wait in that table and are
 * bound once the frames have been read, before the frames are entered in the directory.
 */
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "cubestore/domain.h"
#include "cubestore/function_dictionary.h"
#include "cubestore/store.h"
#include "frames/frame_object.h"
#include "graph/directory.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"
#include "tqldb/stack.h"

class TQIndexedStringColumn;

class TQ_EXPORT _TQLDB final : public tq::NodeDocument {
  TQ_DECLARE_CLASS();

 public:
  // With no functions.
  _TQLDB();
  // The data word is only kept. The header and the node may be null.
  _TQLDB(intptr_t data_word, const TQResourceHeader* header, std::shared_ptr<TQFunctionDictionary> functions,
         TQContainerNodePtr node);
  ~_TQLDB() override;

  intptr_t GetDataWord() const { return data_word_; }
  const TQFunctionDictionary& GetFunctions() const override { return *functions_; }
  tq::NodePool& GetNodes() override { return nodes_; }
  const tq::Directory<_TQFrame>& GetFrames() const override { return frames_; }
  _TQFrame* FindFrame(const TQString& name) const override { return frames_.Find(name); }

  std::shared_ptr<TQDomain> GetOrCreateDomain(const TQString& name) override;
  std::shared_ptr<TQDomain> FindDomain(const TQString& name) const override;
  const TQString* FindDomainName(const TQDomain* domain) const override;
  // Prefers a domain that came with the stream over the document's own of the same name, so that a
  // column being read gets the strings its cells were stored with.
  std::shared_ptr<TQDomain> FindDomainBeingRead(const TQString& name) const override;

  // The raw pointer does not add to the use count that DeleteDomain checks, so it is good only
  // until the domain is deleted.
  TQSuccess GetOrCreateDomain(const TQString& name, TQDomain*& domain) override {
    return tq::Give(domain, GetOrCreateDomain(name).get());
  }
  TQSuccess FindDomain(const TQString& name, TQDomain*& domain) const override {
    return tq::GiveIfAny(domain, FindDomain(name).get());
  }
  TQSuccess DeleteDomain(const TQString& name) override;

  // The stream's label and version are checked before the document is changed, so an unreadable
  // header leaves the contents as they were.
  TQSuccess LoadFromContainer(TQContainerNode& node) override;
  TQSuccess SaveToContainer(TQContainerNode& node) override;
  // Adds to what the document holds. A frame whose name is taken is dropped, and a failed read
  // registers no frames and removes the domains it added.
  void Restore(TQArchiveReader& archive) override;
  // Writes every domain but just the persistent frames.
  void Save(TQArchiveWriter& archive) const override;

  TQSuccess UpdateFrom(const TQResource*) override { return TQSuccess::Ok(); }
  TQResource* BeginUpdate() override { return this; }
  TQSuccess EndUpdate() override { return TQSuccess::Ok(); }

  TQSuccess CreateFrame(const TQString& name, TQFrame*& frame) override;
  TQSuccess CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) override;
  TQSuccess ResetFrameByName(const TQString& name) override { return ResetFrame(FindFrame(name)); }
  // Rebuilds the frame empty, after the registered frames it is derived from. A formula that fails
  // does not stop the rest, but the result is then a failure.
  TQSuccess ResetFrame(TQFrame* frame) override;
  // Goes by the name in the directory, which RegisterFrame lets differ from the frame's own.
  TQSuccess DeleteFrame(const TQString& name) override { return ReleaseFrame(frames_.Take(name)); }
  TQSuccess ReleaseFrame(TQFrame* frame) override;
  TQSuccess GetFrame(const TQString& name, TQFrame*& frame, bool copy) override;
  TQSuccess RegisterFrame(TQFrame* frame, const TQString& name) override;
  TQSuccess ForEachFrame(const TQVisitor<TQFrame>& visit) override { return frames_.ForEach(visit); }

  TQSuccess CreateFrameView(const TQString& name, TQFrame* base, TQFrameView*& view) override;
  TQSuccess DeleteFrameViewObject(TQFrameView* view) override;
  TQSuccess DeleteFrameView(const TQString& name) override;
  TQSuccess HasFrameView(const TQString& name) const override;
  TQSuccess ForEachFrameView(const TQVisitor<TQFrameView>& visit) override;

  // The dictionary may be shared with other documents, and they see the change too.
  TQSuccess AddFunction(const TQString& name, const TQFunctionDescriptor* descriptor) override {
    return functions_->EnterFunction(name, descriptor);
  }
  TQSuccess RemoveFunction(const TQString& name) override { return functions_->RemoveFunction(name); }
  TQSuccess RemoveFunctionDescriptor(const TQFunctionDescriptor* descriptor) override;
  TQSuccess HasFunction(const TQString& name) const override { return TQSuccess::If(functions_->Find(name)); }
  TQSuccess ForEachFunction(const TQVisitor<const TQFunctionDescriptor>& visit) override;

  int32_t FindReferenceIndex(const TQReferable* object) const override;
  // Refuses a negative index. An object set under 3 and then under 5 can be reached by both, but
  // FindReferenceIndex keeps answering 3.
  TQSuccess SetReference(int32_t index, TQReferable* object) override;
  // Numbers objects on first sight: the first gets 0, the next 1, and asking again for the first
  // gives 0.
  int32_t GetReferenceIndex(TQReferable* object) override;
  // Answers a position in the waiting list, not a reference index: with 7 and 4 waiting, asking
  // for 4 gives 1.
  int32_t FindPending(int32_t index) const override;
  void AddPending(int32_t index, const TQObjectRef& reference) override;
  TQReferable* GetReference(int32_t index) const override;
  int32_t GetNextReferenceIndex() const override { return references_.next_index; }
  int32_t GetPendingCount() const override { return references_.pending_count; }
  void IncrementReferenceIndex() override { ++references_.next_index; }
  void IncrementPendingCount() override { ++references_.pending_count; }

  _TQStack& GetStack() override { return stack_; }

 private:
  // Maps rather than arrays, since the indexes come from a stream.
  struct References {
    // A reference read before its object. If no object ever came under the index, it is bound to
    // null.
    struct Pending {
      int32_t index;
      TQObjectRef reference;
    };

    std::unordered_map<int32_t, TQObjectRef> objects;
    std::unordered_map<const TQReferable*, int32_t> indexes;
    std::vector<Pending> pending;
    int32_t next_index = 0;
    // Counted apart from the list, since IncrementPendingCount can raise it without adding an
    // entry.
    int32_t pending_count = 0;
  };

  // Null for a frame of another document.
  _TQFrame* AsOwnFrame(TQFrame* frame) const;
  _TQFrame* CopyFrame(_TQFrame& original);
  std::vector<TQString> RestoreDomains(TQArchiveReader& archive);
  // What a stream brought that has to wait until its reader is done.
  struct Arrivals {
    // Weak, because a frame may be gone by the time Restore comes to retire it.
    std::vector<TQWeakPtr<_TQFrame>> dropped_frames;
    std::vector<TQWeakPtr<TQIndexedStringColumn>> indexed_columns;
  };
  Arrivals RegisterRestoredFrames(std::span<_TQFrame* const> frames, std::span<TQDependencyNode* const> nodes);

  intptr_t data_word_ = 0;
  // Must not be null, since GetFunctions and the function calls use it unchecked.
  std::shared_ptr<TQFunctionDictionary> functions_;
  TQHashMap<TQString, std::shared_ptr<TQDomain>, TQTextKey> domains_;
  // Those that a stream brings under names that the document has taken, until their strings have joined its own.
  TQHashMap<TQString, std::shared_ptr<TQDomain>, TQTextKey> arriving_domains_;
  tq::Directory<_TQFrame> frames_;
  tq::Directory<_TQFrameView> views_;
  // Mutable because Save is const and still has to clear the table.
  mutable References references_;
  _TQStack stack_;
  // Declared last and so destroyed first, while the domains and functions are still there.
  tq::NodePool nodes_{this};
};
