// The document's frames, views, domains and functions.

#include "store/document.h"

#include <utility>

#include "columns/on_the_fly_column.h"
#include "corekit/process_slot.h"
#include "formulas/expression.h"
#include "formulas/formula_object.h"
#include "frames/frame_view_object.h"

TQ_DEFINE_CREATABLE_CLASS(_TQLDB, TQResource);

namespace {

// Set at compile time, so it does not depend on the order in which static objects are initialized.
// It does not own the document.
constinit TQProcessSlot<TQLDB> current_document;

}  // namespace

TQLDB* GetCurrentLDB() { return current_document.Get(); }

void SetCurrentLDB(TQLDB* document) { current_document.Set(document); }

_TQLDB::_TQLDB() : functions_(std::make_shared<TQFunctionDictionary>()) {}

_TQLDB::_TQLDB(intptr_t data_word, const TQResourceHeader* header, std::shared_ptr<TQFunctionDictionary> functions,
               TQContainerNodePtr node)
    : NodeDocument(header, std::move(node)), data_word_(data_word), functions_(std::move(functions)) {}

_TQLDB::~_TQLDB() {
  // The slot is cleared just when it still points here, so destroying an older document leaves a
  // newer current one in place.
  if (GetCurrentLDB() == this) SetCurrentLDB(nullptr);
}

std::shared_ptr<TQDomain> _TQLDB::GetOrCreateDomain(const TQString& name) {
  // Looking up a new name inserts a null entry, and the reference lets the next line fill it in
  // place.
  std::shared_ptr<TQDomain>& domain = domains_[name];
  if (!domain) domain = std::make_shared<TQDomain>();
  return domain;
}

std::shared_ptr<TQDomain> _TQLDB::FindDomain(const TQString& name) const {
  const auto* domain = domains_.Find(name);
  return domain ? *domain : nullptr;
}

// Searches by address through all entries. The answer points at the map's own key, so it must not
// be used after that domain is removed.
const TQString* _TQLDB::FindDomainName(const TQDomain* domain) const {
  for (const auto& [name, entry] : domains_) {
    if (entry.get() == domain) return &name;
  }
  return nullptr;
}

TQSuccess _TQLDB::DeleteDomain(const TQString& name) {
  // Columns are saved with only the domain's name, so one that outlived its domain would lose its strings.
  const auto* domain = domains_.Find(name);
  // A count of 1 means that the map is the sole owner. One column sharing the domain makes it 2,
  // and the deletion is refused.
  return TQSuccess::If(domain && domain->use_count() == 1 && domains_.RemoveKey(name));
}

_TQFrame* _TQLDB::AsOwnFrame(TQFrame* frame) const {
  auto* own = dynamic_cast<_TQFrame*>(frame);
  return own && own->GetStore() == this ? own : nullptr;
}

TQSuccess _TQLDB::CreateFrame(const TQString& name, TQFrame*& frame) {
  TQFrameKey key;
  key.name = name;
  return CreateFrameFromKey(key, frame);
}

TQSuccess _TQLDB::CreateFrameFromKey(const TQFrameKey& key, TQFrame*& frame) {
  frame = FindFrame(key.name);
  // On this failure the caller still receives the existing frame of that name through the output
  // parameter.
  if (frame) return TQSuccess::Failure();
  frame = new _TQFrame(*this, key);
  return RegisterFrame(frame, key.name);
}

TQSuccess _TQLDB::ReleaseFrame(TQFrame* frame) {
  _TQFrame* own = AsOwnFrame(frame);
  if (!own) return TQSuccess::Failure();
  // The directory entry is removed while the frame can still be asked for its name; after Retire
  // the frame is not touched here.
  frames_.Remove(own->GetName(), *own);
  own->Retire();
  return TQSuccess::Ok();
}

TQSuccess _TQLDB::GetFrame(const TQString& name, TQFrame*& frame, bool copy) {
  _TQFrame* found = FindFrame(name);
  return tq::GiveIfAny(frame, found && copy ? CopyFrame(*found) : found);
}

// Makes a temporary frame that copies no cell values: each column is computed on the fly by a
// formula that reads the matching cell of the original. Null when a formula cannot be defined, and
// the half-made copy is then retired.
_TQFrame* _TQLDB::CopyFrame(_TQFrame& original) {
  _TQFrame& copy = original.CreateTemporary(original.GetName());
  copy.SetRowCount(original.GetRowCount());
  for (const _TQColumn* column : original.GetColumns()) {
    TQColumnSpec spec;
    spec.name = column->GetName();
    spec.type = column->GetType();
    if (!tq::AsFormula(copy.CreateOnTheFlyColumn(spec).NewFormula())->Define(tq::Expression::Cell(*column))) {
      copy.Retire();
      return nullptr;
    }
  }
  // Ties the copy to the original frame itself and not just to its columns, which also covers a
  // frame that has none.
  copy.AddDependency(original);
  return &copy;
}

TQSuccess _TQLDB::RegisterFrame(TQFrame* frame, const TQString& name) {
  _TQFrame* own = AsOwnFrame(frame);
  if (!own) return TQSuccess::Failure();
  // An empty name means the frame's own name.
  frames_.Enter(name.IsEmpty() ? own->GetName() : name, *own);
  own->Reinstate();
  own->MarkValid();
  return TQSuccess::Ok();
}

TQSuccess _TQLDB::CreateFrameView(const TQString& name, TQFrame* base, TQFrameView*& view) {
  // Cleared first, so that a caller sees null after a failure, unlike with CreateFrameFromKey.
  view = nullptr;
  _TQFrame* own = AsOwnFrame(base);
  if (!own || views_.Find(name)) return TQSuccess::Failure();
  auto* created = new _TQFrameView(*this, name, *own);
  views_.Enter(name, *created);
  return tq::Give(view, created);
}

TQSuccess _TQLDB::DeleteFrameViewObject(TQFrameView* view) {
  for (const auto& own : views_.List()) {
    if (own.Get() != view) continue;
    views_.RemoveIf([view](const TQFrameView& entry) { return &entry == view; });
    own->Retire();
    return TQSuccess::Ok();
  }
  return TQSuccess::Failure();
}

TQSuccess _TQLDB::DeleteFrameView(const TQString& name) { return DeleteFrameViewObject(views_.Find(name)); }

TQSuccess _TQLDB::HasFrameView(const TQString& name) const { return TQSuccess::If(views_.Find(name) != nullptr); }

TQSuccess _TQLDB::ForEachFrameView(const TQVisitor<TQFrameView>& visit) { return views_.ForEach(visit); }

TQSuccess _TQLDB::RemoveFunctionDescriptor(const TQFunctionDescriptor* descriptor) {
  for (const auto& [name, entry] : functions_->GetEntries()) {
    // The name is copied because removing the entry destroys the key that it refers to. The return
    // also ends the walk, so a descriptor entered under two names loses just the first one found.
    if (entry == descriptor) return RemoveFunction(TQString(name));
  }
  return TQSuccess::Failure();
}

TQSuccess _TQLDB::ForEachFunction(const TQVisitor<const TQFunctionDescriptor>& visit) {
  // The names are copied first so that the visitor may add or remove functions during the walk.
  // Each is looked up again below: one removed meanwhile is skipped, and one added meanwhile is
  // not visited. A visitor that answers false stops the walk with a failure.
  std::vector<TQString> names;
  for (const auto& entry : functions_->GetEntries()) names.push_back(entry.first);
  for (const TQString& name : names) {
    const TQFunctionDescriptor* descriptor = functions_->Find(name);
    if (descriptor && !visit(*descriptor)) return TQSuccess::Failure();
  }
  return TQSuccess::Ok();
}
