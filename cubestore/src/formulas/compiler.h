#pragma once

#include "columns/column_frame.h"
#include "cubestore/evaluation_context.h"
#include "formulas/tokenizer.h"
#include "graph/dependency_node.h"
#include "tqldb/instruction.h"

namespace tq {

// The function that frame/column[row] stands for.
inline constexpr char kLookValue[] = "LOOKVALUE";

// Compiles one text, and makes the formula's owner depend on what it names.
//
//   call      name "(" [argument {"," argument}] ")"  |  path "[" [literal | call] "]"
//   argument  call | path | frame | literal
//   path      [frame] "/" column
//
// Whatever follows a call's closing bracket, up to the next delimiter or the end of the text, is ignored. A nested call
// of a pure function with constant arguments is replaced by its result.
class Compiler {
 public:
  // The owner may be null. The path frame is the one that a path without a frame means.
  Compiler(const TQString& text, const TQEvaluationContext& context, TQDependencyNode* owner,
           TQWeakPtr<ColumnFrame>& path_frame)
      : tokens_(text.View()), context_(context), owner_(owner), path_frame_(path_frame) {}

  // Fills in an empty call. After a failure it holds what was compiled so far.
  bool CompileCall(_TQInstruction& call);

 private:
  using Kind = Tokenizer::Kind;

  bool CompileArguments(_TQInstruction& call);
  bool CompileArgument(_TQInstruction& call);
  bool CompileNestedCall(_TQInstruction& call);
  bool CompileFrame(_TQInstruction& call);
  bool CompilePath(_TQInstruction& call);
  bool CompileIndex(_TQInstruction& call);

  Kind GetKind() const { return tokens_.Current().kind; }
  TQString GetToken() const { return TQString(tokens_.Current().text); }
  ColumnFrame* FindFrame() const;

  Tokenizer tokens_;
  TQEvaluationContext context_;
  TQDependencyNode* owner_;
  TQWeakPtr<ColumnFrame>& path_frame_;
  int32_t nesting_ = 1;
};

}  // namespace tq
