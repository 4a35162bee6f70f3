// A frame's formulas, and how they keep it current.

#include <algorithm>
#include <utility>

#include "formulas/formula_object.h"
#include "frames/frame_object.h"
#include "frames/frame_view_object.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"
#include "tqldb/stack.h"

namespace {

// Running one formula may remove another.
std::vector<TQWeakPtr<_TQFormula>> Watch(const std::vector<_TQFormula*>& formulas) {
  // Each raw pointer becomes a weak one, which the loops test before they use it, so a formula
  // deleted on the way is skipped.
  return {formulas.begin(), formulas.end()};
}

}  // namespace

std::vector<_TQFormula*> _TQFrame::GetFormulas() const {
  std::vector<_TQFormula*> formulas;
  for (const NamedFormula& entry : formulas_) formulas.push_back(entry.formula.get());
  return formulas;
}

_TQFormula* _TQFrame::FindFormula(const TQString& name) const {
  const auto found = std::ranges::find(formulas_, name, &NamedFormula::name);
  return found == formulas_.end() ? nullptr : found->formula.get();
}

TQSuccess _TQFrame::FindFormula(const TQString& name, TQFormula*& formula) const {
  return tq::GiveIfAny(formula, FindFormula(name));
}

TQSuccess _TQFrame::GetFormula(uint32_t index, TQFormula*& formula) const {
  return tq::GiveIfAny(formula, index < formulas_.size() ? formulas_[index].formula.get() : nullptr);
}

// The first formula in the list is the one that defines the frame, so their order matters.
_TQFormula* _TQFrame::GetDefiningFormula() const { return formulas_.empty() ? nullptr : formulas_[0].formula.get(); }

TQString _TQFrame::GetDefiningFormulaName() const { return formulas_.empty() ? TQString() : formulas_[0].name; }

_TQFormula& _TQFrame::TakeIn(const TQString& name, std::unique_ptr<_TQFormula> formula) {
  formula->SetOwner(this);
  formulas_.push_back({name, std::move(formula)});
  // The reference is to the formula itself and not to its entry, so it stays good when the vector
  // grows and moves its entries.
  return *formulas_.back().formula;
}

_TQFormula& _TQFrame::FindOrAddFormula(const TQString& name) {
  _TQFormula* formula = FindFormula(name);
  return formula ? *formula : TakeIn(name, std::make_unique<_TQFormula>(GetPool()));
}

void _TQFrame::RemoveFormula(const TQString& name) {
  const auto found = std::ranges::find(formulas_, name, &NamedFormula::name);
  // Erasing deletes the formula, which must not happen while it is still executing. A refusal is
  // silent.
  if (found != formulas_.end() && found != formulas_.begin() && !found->formula->IsRunning()) formulas_.erase(found);
}

TQSuccess _TQFrame::AddFormula(const TQString& name, TQFormula*& formula) {
  // Must be asked before the next line, which adds the formula. When the name is taken the call
  // fails, but still hands out the formula that has it.
  const bool is_new = !FindFormula(name);
  formula = &FindOrAddFormula(name);
  return TQSuccess::If(is_new);
}

_TQFrame* _TQFrame::FindFrameInScope(const TQString& name) const {
  // A frame with a view sees the names of that view alone. Once the view is gone it finds nothing,
  // and does not fall back on the document.
  if (view_) return *view_ ? (*view_)->FindFrame(name) : nullptr;
  return GetStore() ? tq::AsFrame(GetStore()->FindFrame(name)) : nullptr;
}

TQEvaluationContext _TQFrame::GetContext() {
  TQEvaluationContext context;
  context.document = GetStore();
  // Without a document there is no stack either, and the context carries null for both.
  context.stack = context.document ? &context.document->GetStack() : nullptr;
  context.frame = this;
  return context;
}

TQSuccess _TQFrame::Run(_TQInstruction& call) {
  const TQFunctionDescriptor* function = call.GetDescriptor();
  // Any other function is refused before it runs, since only a set operator rebuilds the frame of
  // its context.
  if (!function || !function->is_set_operator) return TQFailure(ValueError::WrongArgument);
  TQEvaluationContext context = GetContext();
  return call.Execute(context);
}

_TQFrame& _TQFrame::CreateTemporary(const TQString& name) const {
  TQFrameKey key;
  key.name = name;
  key.persistent = false;
  auto* temporary = new _TQFrame(*GetStore(), key);
  // Copied whole, and not passed to the constructor, which takes a null pointer for no view at
  // all. A temporary of a frame whose view is gone must not start to see the document's names.
  temporary->view_ = view_;
  return *temporary;
}

void _TQFrame::KeepTemporary(_TQFrame& temporary) {
  // The order matters. Invalidating comes before the link, so that it does not spread to this
  // frame, and the link comes before Retire, so that the temporary has a dependant by then.
  temporary.Invalidate();
  AddDependency(temporary);
  temporary.Retire();
}

TQSuccess _TQFrame::ExecuteFormula(TQFormula* formula) {
  if (!formula) return TQSuccess::Failure();
  TQEvaluationContext context = GetContext();
  // What the formula leaves on the stack stays there for the caller.
  return formula->Execute(&context);
}

TQSuccess _TQFrame::EvaluateFormula(const TQString& name) { return ExecuteFormula(FindFormula(name)); }

// Nobody is there to take a value off the stack.
TQSuccess _TQFrame::RunForEffect(_TQFormula& formula) {
  _TQStack& stack = GetStore()->GetStack();
  // With 3 values on the stack beforehand, whatever the formula adds is cut back to those 3, also
  // when it fails.
  const int32_t count = stack.GetCount();
  const TQSuccess status = ExecuteFormula(&formula);
  stack.Truncate(count);
  return status;
}

TQSuccess _TQFrame::SetValid(bool valid) {
  MarkValid(valid);
  return TQSuccess::Ok();
}

bool _TQFrame::DiscardState() {
  for (const NamedFormula& entry : formulas_) entry.formula->SetState(FormulaState::NotCompiled);
  return true;
}

TQSuccess _TQFrame::Refresh() {
  if (IsValid()) return TQSuccess::Ok();
  // Coming back here during a refresh means that the frame depends on itself, so the cycle ends in
  // a failure and not in endless recursion.
  if (refreshing_) return TQSuccess::Failure();
  refreshing_ = true;
  const TQSuccess status = formulas_.empty() ? TQSuccess::Ok() : RefreshFormulas();
  refreshing_ = false;
  // After a failure the frame stays invalid, and the next call tries again.
  MarkValid(status.IsSuccess());
  return status;
}

TQSuccess _TQFrame::RefreshFormulas() {
  if (!GetPool()) return TQSuccess::Failure();
  // Must live until the end of the function, since refreshing the sources can lead to further
  // refreshes below this one.
  const tq::NodePool::Descent descent(*GetPool());
  if (descent.IsTooDeep()) return TQSuccess::Failure();
  // Done once, before the loop: each formula adds its own links, and clearing them for each would
  // lose those of the formulas before it.
  RemoveDependencies();
  // Not a formula that one of these adds: that has run already.
  for (const auto& formula : Watch(GetFormulas())) {
    if (!formula) continue;
    if (const TQSuccess status = RefreshFormula(*formula.Get()); !status) return status;
  }
  return TQSuccess::Ok();
}

// The first compilation finds the sources. Refreshing them replaces their columns, which takes a second.
TQSuccess _TQFrame::RefreshFormula(_TQFormula& formula) {
  // The steps stop at the first that fails, and then the formula is not run.
  if (!formula.Compile() || !RefreshDependencies() || !formula.Compile()) return TQSuccess::Failure();
  return RunForEffect(formula);
}

TQSuccess _TQFrame::Recompute() {
  if (formulas_.empty()) return TQSuccess::Ok();
  for (const auto& formula : Watch(GetFormulas())) {
    // Unlike a refresh, this leaves the sources as they are, and a formula that fails does not
    // stop the next or keep the frame from being marked valid.
    if (formula && formula->Compile().IsSuccess()) RunForEffect(*formula.Get());
  }
  MarkValid();
  return columns_by_name_.ForEach([](_TQColumn& column) {
    // Kept columns come last, when the formulas have rebuilt what they may read.
    if (column.GetAttribute() == ColumnAttribute::Kept) column.Refresh();
    return TQSuccess::Ok();
  });
}
