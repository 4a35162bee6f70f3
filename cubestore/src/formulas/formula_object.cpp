/*
 * Holds a formula's text and its compiled tree, runs the tree, and keeps the owner's links in step
 * with the nodes that the tree names. SetText, Recompile and Define go through Redefine, which
 * invalidates a valid owner and stores the text before the tree is built. Replace then drops the
 * old links and puts the new tree in place. state_ decides whether the tree may run, and running_
 * refuses changes during a run or a build. A formula with a tree but no text is bound: compiling
 * it only links its arguments again.
 */
#include "formulas/formula_object.h"

#include <algorithm>
#include <utility>

#include "columns/column_base.h"
#include "cubestore/function_dictionary.h"
#include "formulas/compiler.h"
#include "formulas/evaluation.h"
#include "formulas/expression.h"
#include "graph/loading.h"
#include "graph/node_document.h"
#include "graph/node_pool.h"
#include "tqldb/stack.h"

TQ_DEFINE_CREATABLE_CLASS(_TQFormula, TQFirst);

namespace {

template <class Visit>
void ForEachCall(_TQInstruction* call, const Visit& visit) {
  // An argument that is no call arrives as null and ends the recursion.
  if (!call) return;
  visit(*call);
  for (const TQValue& argument : call->GetArguments()) ForEachCall(argument.GetInstruction(), visit);
}

bool IsSetOperator(const _TQInstruction& call) { return call.GetDescriptor() && call.GetDescriptor()->is_set_operator; }

}  // namespace

// Keeps the tree in place while it lives.
class _TQFormula::Run {
 public:
  // A count instead of a flag lets runs of one formula nest: the tree is free for changes only
  // after the outermost one ends.
  explicit Run(const _TQFormula& formula) : running_(++formula.running_) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { --running_; }

 private:
  int& running_;
};

_TQFormula::~_TQFormula() = default;

std::unique_ptr<tq::ColumnFormula> tq::NewColumnFormula(NodePool* pool) { return std::make_unique<_TQFormula>(pool); }

_TQColumn* _TQFormula::GetOwnerColumn() const {
  return owner_ && owner_->GetKind() == NodeKind::Column ? static_cast<_TQColumn*>(GetOwner()) : nullptr;
}

tq::ColumnFrame* _TQFormula::GetOwnerFrame() const {
  return owner_ && owner_->GetKind() == NodeKind::Frame ? static_cast<tq::ColumnFrame*>(GetOwner()) : nullptr;
}

TQSuccess _TQFormula::GetDocument(TQLDB*& document) const { return tq::Give(document, GetStore()); }

TQSuccess _TQFormula::SetDocument(TQLDB* document) {
  auto* store = dynamic_cast<tq::NodeDocument*>(document);
  // Only a formula with neither pool nor owner can join a store. Otherwise the call succeeds just
  // when the formula already belongs to that store.
  if (store && !GetPool() && !owner_) Join(store->GetNodes());
  return TQSuccess::If(store == GetStore());
}

const TQFunctionDescriptor* _TQFormula::FindFunction(const TQString& name) const {
  return GetStore() ? GetStore()->GetFunctions().Find(name) : nullptr;
}

TQReferenceTable* _TQFormula::GetReferenceTable() const { return GetStore(); }

TQEvaluationContext _TQFormula::GetContext() const {
  TQEvaluationContext context;
  context.document = GetStore();
  context.stack = context.document ? &context.document->GetStack() : nullptr;
  context.column = GetOwnerColumn();
  context.frame = context.column ? context.column->GetFrame() : GetOwnerFrame();
  return context;
}

TQSuccess _TQFormula::NewInstruction(_TQInstruction*& instruction) {
  if (IsRunning()) return tq::GiveIfAny(instruction, static_cast<_TQInstruction*>(nullptr));
  // SetInstruction sets the state to Compiled, so the former state is saved here and put back
  // afterwards. Failed becomes NotCompiled, because CanRun refuses a failed formula even when it
  // has a new tree.
  const FormulaState state = state_ == FormulaState::Failed ? FormulaState::NotCompiled : state_;
  instruction = new _TQInstruction(this);
  SetInstruction(instruction);
  return SetState(state);
}

TQSuccess _TQFormula::SetInstruction(_TQInstruction* instruction) {
  if (IsRunning()) return TQSuccess::Failure();
  // From here on the formula owns the new tree; after the refusal above, the caller still does.
  // Releasing first keeps the former tree from being deleted, which matters when the same tree is
  // handed in again.
  static_cast<void>(instruction_.release());
  instruction_.reset(instruction);
  return SetState(FormulaState::Compiled);
}

void _TQFormula::StoreText(const TQString& text) {
  // The tree of the former text must not pass for a bound one.
  if (text.IsEmpty() && !text_.IsEmpty()) instruction_.reset();
  text_ = text;
}

template <class Build>
TQSuccess _TQFormula::Redefine(const TQString& text, Build build) {
  if (IsRunning()) return TQSuccess::Failure();
  _TQColumn* column = GetOwnerColumn();
  // Read before Invalidate changes it. A column that was valid becomes valid again only if the
  // build succeeds, and one that was not stays invalid either way.
  const bool was_valid = IsOwnerValid();
  if (was_valid) owner_->Invalidate();
  StoreText(text);
  const TQSuccess status = build();
  if (column) column->MarkValid(was_valid && status.IsSuccess());
  return status;
}

TQSuccess _TQFormula::SetText(const TQString& text) {
  if (IsOwnerValid() && state_ == FormulaState::Compiled && text == text_) return TQSuccess::Ok();
  return Redefine(text, [this] { return Compile(); });
}

TQSuccess _TQFormula::Recompile() {
  // For a bound formula, StoreText sees one empty text replace another and leaves the tree alone,
  // so Compile can link it again.
  return Redefine(text_, [this] { return Compile(); });
}

TQSuccess _TQFormula::Define(const tq::Expression& expression) {
  const auto build = [&] {
    instruction_ = expression.Build(*this);
    LinkArguments();
    return instruction_ != nullptr;
  };
  return Redefine(expression.GetText(), [&] { return Replace(build); });
}

// Nothing is compiled here. An existing tree keeps running until the next compilation, unless the
// new text is empty, which drops the tree.
TQSuccess _TQFormula::ChangeText(const TQString& text) {
  if (text == text_) return TQSuccess::Ok();
  if (IsRunning()) return TQSuccess::Failure();
  if (owner_) owner_->Invalidate();
  StoreText(text);
  return TQSuccess::Ok();
}

TQSuccess _TQFormula::Compile() {
  if (GetStore() && IsBound()) {
    LinkArguments();
    return SetState(FormulaState::Compiled);
  }
  return Replace([this] {
    instruction_ = std::make_unique<_TQInstruction>(this);
    return tq::Compiler(text_, GetContext(), GetOwner(), path_frame_).CompileCall(*instruction_);
  });
}

template <class Build>
TQSuccess _TQFormula::Replace(Build build) {
  if (IsRunning() || !GetStore()) return TQSuccess::Failure();
  const Run run(*this);
  // The former tree tells which links were its own, so this has to come before the build replaces
  // it.
  DropLinks();
  // Folding a constant may read this formula's own column, and must not run half a tree.
  state_ = FormulaState::Failed;
  // After a failure the state stays Failed, so a partial tree may remain but CanRun keeps it from
  // running.
  return build() ? SetState(FormulaState::Compiled) : TQSuccess::Failure();
}

std::vector<TQDependencyNode*> _TQFormula::GetNamedNodes() const {
  std::vector<TQDependencyNode*> nodes;
  ForEachCall(GetInstruction(), [&](const _TQInstruction& call) {
    for (const TQValue& argument : call.GetArguments()) {
      auto* node = argument.GetObjectAs<TQDependencyNode>();
      if (node && node->GetStore() == GetStore()) nodes.push_back(node);
    }
  });
  return nodes;
}

void _TQFormula::LinkArguments() {
  if (!owner_) return;
  for (TQDependencyNode* node : GetNamedNodes()) {
    if (GetOwnerColumn() || node->GetKind() == NodeKind::Frame) owner_->AddDependency(*node);
  }
}

// The formulas of a frame share its links. Those that no tree accounts for, which lead to temporary frames, go with the
// defining formula.
void _TQFormula::DropLinks() {
  if (_TQColumn* column = GetOwnerColumn()) column->RemoveDependencies();
  tq::ColumnFrame* frame = GetOwnerFrame();
  if (!frame) return;

  const auto links = frame->GetDependencies();
  // Suppose the frame links to A, B and T, its defining formula names A, and another formula names
  // B. The defining formula starts with all three and removes A and T; any other formula starts
  // with just the nodes that its own tree names.
  auto own = this == frame->GetDefiningFormula() ? std::vector(links.begin(), links.end()) : GetNamedNodes();
  for (const _TQFormula* other : frame->GetFormulas()) {
    if (other == this) continue;
    for (const TQDependencyNode* node : other->GetNamedNodes()) std::erase(own, node);
  }
  // The weak pointers turn null if removing one link takes a later node with it.
  for (const auto& source : std::vector<TQWeakPtr<TQDependencyNode>>(own.begin(), own.end())) {
    if (source) frame->RemoveDependency(*source.Get());
  }
}

TQSuccess _TQFormula::Execute(TQEvaluationContext* context) {
  if (!context || !context->stack) return TQSuccess::Failure();
  // A set operator would delete the very column that it ran for.
  const bool rebuilds_frame = context->frame && !context->column && !GetOwnerColumn();
  if (!CanRun() || (IsSetOperator(*instruction_) && !rebuilds_frame)) {
    context->stack->Push(ValueError::Invalid);
    return TQFailure(ValueError::Invalid);
  }
  const Run run(*this);
  return instruction_->Execute(*context);
}

TQSuccess _TQFormula::Evaluate(uint32_t row, TQValue& result) const {
  if (!CanRun()) {
    result = ValueError::Invalid;
    return TQFailure(ValueError::Invalid);
  }
  const Run run(*this);
  TQEvaluationContext context = GetContext();
  context.row = row;
  return instruction_->Evaluate(context, result);
}

void _TQFormula::Evaluate(TQRows rows, TQBatch& batch) const {
  if (!CanRun()) return batch.ResetToErrors(rows.GetSize());
  const Run run(*this);
  tq::EvaluateRows(*instruction_, GetContext(), rows, batch);
}

// Reads in the order in which Save writes: base, text, state, a flag for the tree, then the tree.
// If the archive has failed by the flag, no tree is created.
void _TQFormula::Restore(TQArchiveReader& archive) {
  TQDependencyNode::Restore(archive);
  archive >> text_;
  state_ = static_cast<FormulaState>(archive.ReadValue<uint16_t>());
  if (archive.ReadValue<uint16_t>() == 0 || archive.HasFailed()) return;
  instruction_ = std::make_unique<_TQInstruction>(this);
  instruction_->Restore(archive);
}

void _TQFormula::Save(TQArchiveWriter& archive) const {
  TQDependencyNode::Save(archive);
  archive << text_ << static_cast<uint16_t>(state_) << uint16_t{instruction_ != nullptr};
  // A tree that was handed in may have been built for another formula, or for none.
  ForEachCall(GetInstruction(), [this](_TQInstruction& call) { call.SetDictionary(const_cast<_TQFormula*>(this)); });
  if (instruction_) instruction_->Save(archive);
}
