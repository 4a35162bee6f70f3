#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "cubestore/evaluation_context.h"
#include "cubestore/rows.h"

class TQBatch;
class TQLDB;
class TQNode;

enum class FormulaState : int32_t { NotCompiled = 0, Compiled = 1, Failed = 2 };

// A text in the formula language and the tree of calls that it compiles to. It belongs to the column whose cells it
// computes, or to a frame; compiling makes that owner depend on what the text names.
//
// A formula with a tree but no text is bound: its arguments stay as they are, whatever their names. One without
// an owner, for TQColumn::SetFormula, is created by its class name "_TQFormula".
class TQ_EXPORT TQFormula {
 public:
  virtual ~TQFormula() = default;

  // NewInstruction makes an empty call to fill in. With either of the two the new tree belongs to the formula, and the
  // former one to the caller.
  virtual TQSuccess NewInstruction(_TQInstruction*& instruction) = 0;
  virtual TQSuccess SetState(FormulaState state) = 0;
  virtual TQSuccess SetInstruction(_TQInstruction* instruction) = 0;
  // Invalidates what depends on the owner, and compiles. An owner column is left invalid when that fails, and an owner
  // frame in any case. Does nothing when the owner is valid and this very text is compiled.
  virtual TQSuccess SetText(const TQString& text) = 0;
  // Invalidates the owner, and leaves compiling to its next Refresh.
  virtual TQSuccess ChangeText(const TQString& text) = 0;
  virtual TQSuccess GetDocument(TQLDB*& document) const = 0;
  virtual TQSuccess GetText(TQString& text) const = 0;
  // A bound formula only links its owner anew.
  virtual TQSuccess Compile() = 0;
  // Fails for a formula of another document.
  virtual TQSuccess SetDocument(TQLDB* document) = 0;
  // May give null.
  virtual TQSuccess GetInstruction(_TQInstruction*& instruction) const = 0;
  // Leaves the result on the context's stack; a frame's set operator leaves nothing. A formula without a tree, or whose
  // text did not compile, gives the error Invalid.
  virtual TQSuccess Execute(TQEvaluationContext* context) = 0;
  // As SetText with its own text, even when that is compiled.
  virtual TQSuccess Recompile() = 0;

  virtual FormulaState GetState() const = 0;
  // Its owner's, at row 0.
  virtual TQEvaluationContext GetContext() const = 0;
  // Replaces the batch's contents by the result for each of the rows.
  virtual void Evaluate(TQRows rows, TQBatch& batch) const = 0;
  virtual TQNode& AsNode() = 0;
};
