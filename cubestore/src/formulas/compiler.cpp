/*
 * Recursive descent over the tokenizer's tokens builds the instruction tree. The kind of the
 * current token and the delimiter that ends it choose the way, and Accept moves on, so a token has
 * to be read before its delimiter is accepted. Names of frames and columns become references at
 * once, and link the formula's owner to what they name. A failure is passed straight up and leaves
 * a partial tree behind.
 */
#include "formulas/compiler.h"

#include <cmath>
#include <memory>
#include <utility>

#include "columns/column_base.h"
#include "graph/node_document.h"

namespace tq {
namespace {

// A whole number without a point takes the first type that holds it, so 1e3 is a long and 2.0 a double.
TQValue ReadNumber(const TQString& token) {
  const double number = TQTextToDouble(token);
  if (number != std::ceil(number) || token.Find('.') != TQString::kNotFound) return number;
  // The range is checked before each cast, since a cast out of range is undefined. 3000000000 is
  // too large for int32_t and becomes a uint32_t, while 5000000000 and -3000000000 stay doubles.
  if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
  if (number >= 0 && number <= UINT32_MAX) return static_cast<uint32_t>(number);
  return number;
}

TQValue ReadLiteral(const TQString& token) {
  switch (token.GetAt(0)) {
    case '"':
      // The tokenizer ends a string only after a second quote, so the length is at least 2 and the
      // subtraction cannot wrap.
      return token.Mid(1, token.GetLength() - 2u);
    case '\'':
      return token.GetAt(1);
    default:
      return ReadNumber(token);
  }
}

}  // namespace

bool Compiler::CompileCall(_TQInstruction& call) {
  switch (tokens_.Current().delimiter) {
    case '(':
      return GetKind() == Kind::Name && call.SetName(GetToken()).IsSuccess() && tokens_.Accept('(') &&
             CompileArguments(call) && tokens_.Accept(')');
    case '/':
      return call.SetName(kLookValue).IsSuccess() && CompilePath(call) && tokens_.Accept('[') && CompileIndex(call) &&
             tokens_.Accept(']');
    default:
      return false;
  }
}

bool Compiler::CompileArguments(_TQInstruction& call) {
  if (GetKind() == Kind::Empty) {
    // A call marked impure is not folded by CompileNestedCall, so one without arguments stays in
    // the tree and runs at each evaluation.
    call.SetPure(false);
    return true;
  }
  do {
    if (!CompileArgument(call)) return false;
  } while (tokens_.Accept(','));
  return true;
}

bool Compiler::CompileArgument(_TQInstruction& call) {
  const char delimiter = tokens_.Current().delimiter;
  switch (GetKind()) {
    case Kind::Name:
      // A name that a "[" follows is a call, whatever stands between them: in "IN(1,F)[2]", one without its "(".
      if (delimiter == '(' || tokens_.IsNext('[')) return CompileNestedCall(call);
      return delimiter == '/' ? CompilePath(call) : CompileFrame(call);
    case Kind::Literal:
      call.AddArgument(ReadLiteral(GetToken()));
      return true;
    case Kind::Empty:
      return CompilePath(call);
    default:
      return false;
  }
}

bool Compiler::CompileNestedCall(_TQInstruction& call) {
  if (nesting_ == _TQInstruction::kMaxNesting) return false;
  auto nested = std::make_unique<_TQInstruction>(call.GetDictionary());
  ++nesting_;
  const bool compiled = CompileCall(*nested);
  --nesting_;

  // Impurity travels upward: a call that contains one kept for run time is kept too. The outermost
  // call does not come through here, so it is not folded.
  if (compiled && nested->IsPure()) {
    TQValue result;
    nested->Evaluate(context_, result);
    call.AddArgument(std::move(result));
  } else {
    call.SetPure(false);
    call.AddArgument(std::move(nested));
  }
  return compiled;
}

bool Compiler::CompileFrame(_TQInstruction& call) {
  ColumnFrame* frame = FindFrame();
  if (!frame) return false;
  call.AddArgument(frame->GetReference());
  path_frame_ = frame;
  if (owner_) owner_->AddDependency(*frame);
  return true;
}

bool Compiler::CompilePath(_TQInstruction& call) {
  const bool names_frame = GetKind() != Kind::Empty;
  const ColumnFrame* frame = names_frame ? FindFrame() : path_frame_.Get();
  if (!frame || !tokens_.Accept('/') || GetKind() != Kind::Name) return false;
  _TQColumn* column = frame->FindColumn(GetToken());
  if (!column) return false;
  call.AddArgument(column->GetReference());
  // A column's formula links to columns, a frame's formula to frames alone, as in
  // _TQFormula::LinkArguments. owner_ is not tested here, so a context with a column must come
  // with an owner.
  if (names_frame && context_.column) owner_->AddDependency(*column);
  return true;
}

bool Compiler::CompileIndex(_TQInstruction& call) {
  switch (GetKind()) {
    case Kind::Empty:
      call.SetPure(false);
      return true;
    case Kind::Literal:
      call.AddArgument(TQValue(static_cast<int32_t>(TQValue(TQTextToDouble(GetToken())))));
      return true;
    case Kind::Name:
      return CompileNestedCall(call);
    default:
      return false;
  }
}

ColumnFrame* Compiler::FindFrame() const {
  if (GetKind() != Kind::Name) return nullptr;
  return context_.frame ? context_.frame->FindFrameInScope(GetToken()) : context_.document->FindFrame(GetToken());
}

}  // namespace tq
