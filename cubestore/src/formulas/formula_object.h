#pragma once

#include <memory>
#include <vector>

#include "columns/column_formula.h"
#include "tqldb/instruction.h"

// In a compiled tree, a frame or a column is a reference value. Ask for it with GetObjectAs<_TQFrame>() or
// GetObjectAs<_TQColumn>(), which give null for any other argument, and for an object that is gone.

namespace tq {
class Expression;
}

class TQ_EXPORT _TQFormula final : public tq::ColumnFormula, public TQDictionaryProvider {
  TQ_DECLARE_CLASS();

 public:
  explicit _TQFormula(tq::NodePool* pool = nullptr) : ColumnFormula(pool) {}
  ~_TQFormula() override;

  const TQString& GetText() const { return text_; }
  _TQInstruction* GetInstruction() const { return instruction_.get(); }

  // Like SetText for a formula that the store writes itself, but no name is looked up, and nothing is folded.
  TQSuccess Define(const tq::Expression& expression);
  TQSuccess Evaluate(uint32_t row, TQValue& result) const override;

  TQSuccess NewInstruction(_TQInstruction*& instruction) override;
  TQSuccess SetState(FormulaState state) override { return tq::Give(state_, state); }
  TQSuccess SetInstruction(_TQInstruction* instruction) override;
  TQSuccess SetText(const TQString& text) override;
  TQSuccess ChangeText(const TQString& text) override;
  TQSuccess GetDocument(TQLDB*& document) const override;
  TQSuccess GetText(TQString& text) const override { return tq::Give(text, text_); }
  TQSuccess Compile() override;
  TQSuccess SetDocument(TQLDB* document) override;
  TQSuccess GetInstruction(_TQInstruction*& instruction) const override {
    return tq::Give(instruction, GetInstruction());
  }
  TQSuccess Execute(TQEvaluationContext* context) override;
  TQSuccess Recompile() override;
  FormulaState GetState() const override { return state_; }
  TQEvaluationContext GetContext() const override;
  void Evaluate(TQRows rows, TQBatch& batch) const override;
  TQNode& AsNode() override { return *this; }

  const TQFunctionDescriptor* FindFunction(const TQString& name) const override;
  TQReferenceTable* GetReferenceTable() const override;

  void Restore(TQArchiveReader& archive) override;
  void Save(TQArchiveWriter& archive) const override;

 private:
  class Run;

  _TQColumn* GetOwnerColumn() const;
  tq::ColumnFrame* GetOwnerFrame() const;
  bool IsBound() const { return text_.IsEmpty() && instruction_ && state_ != FormulaState::Failed; }
  bool CanRun() const { return instruction_ && state_ != FormulaState::Failed; }
  bool IsOwnerValid() const { return owner_ && owner_->IsValid(); }
  void StoreText(const TQString& text);
  template <class Build>
  TQSuccess Redefine(const TQString& text, Build build);
  template <class Build>
  TQSuccess Replace(Build build);
  std::vector<TQDependencyNode*> GetNamedNodes() const;
  void DropLinks();
  void LinkArguments();

  TQString text_;
  std::unique_ptr<_TQInstruction> instruction_;
  FormulaState state_ = FormulaState::NotCompiled;
  // The frame that "/column" refers to: the last one named on its own, even in an earlier text.
  TQWeakPtr<tq::ColumnFrame> path_frame_;
};

namespace tq {

// The formula behind what the folders below formulas hand back, which can be of no other kind.
inline _TQFormula* AsFormula(ColumnFormula* formula) { return static_cast<_TQFormula*>(formula); }
inline const _TQFormula* AsFormula(const ColumnFormula* formula) { return static_cast<const _TQFormula*>(formula); }

}  // namespace tq
