/*
 * Builds call trees from references and numbers, and keeps beside each the matching formula text,
 * if there is one. Texts are joined from the inside out, so a piece without a text leaves
 * everything around it without one. Build does not need the text: it works from the function names
 * and values alone.
 */
#include "formulas/expression.h"

#include <utility>

#include "columns/column_base.h"
#include "formulas/compiler.h"

namespace tq {
namespace {

using Text = std::optional<std::string>;

// There is no text when a piece has none.
Text Join(std::initializer_list<Text> pieces) {
  std::string joined;
  for (const Text& piece : pieces) {
    if (!piece) return std::nullopt;
    joined += *piece;
  }
  return joined;
}

// The name has to read back as a single name: "2019" would be a literal and "a/b" a path, so both
// give no text.
Text NameOf(const TQDependencyNode* node) {
  return node && Tokenizer::IsName(node->GetName().View()) ? Text(node->GetName().View()) : std::nullopt;
}

}  // namespace

Expression Expression::Call(const char* function, std::vector<Expression> arguments) {
  Text list = "";
  // This has to happen before the arguments are moved away. For x and 3 the list grows from "" to
  // "x" and then "x,3".
  for (const Expression& argument : arguments)
    list = Join({list, &argument == &arguments[0] ? "" : ",", argument.text_});
  Expression call;
  call.function_ = function;
  call.arguments_ = std::move(arguments);
  call.text_ = Join({function, "(", list, ")"});
  return call;
}

Expression Expression::Cell(const _TQColumn& column) {
  Expression cell = Call(kLookValue, {Column(column)});
  cell.text_ = Join({cell.arguments_[0].text_, "[]"});
  return cell;
}

Expression Expression::Cell(const _TQColumn& column, Expression row) {
  Expression cell = Call(kLookValue, {Column(column), std::move(row)});
  cell.text_ = Join({cell.arguments_[0].text_, "[", cell.arguments_[1].text_, "]"});
  return cell;
}

Expression Expression::Number(int32_t number) { return {number, std::to_string(number)}; }

Expression Expression::Frame(const ColumnFrame& frame) { return {frame.GetReference(), NameOf(&frame)}; }

Expression Expression::Column(const _TQColumn& column) {
  return {column.GetReference(), Join({NameOf(column.GetFrame()), "/", NameOf(&column)})};
}

Expression Expression::WithoutText() && {
  text_.reset();
  return std::move(*this);
}

Expression Expression::FollowedBy(const char* text) && {
  text_ = Join({text_, text});
  return std::move(*this);
}

TQString Expression::GetText() const {
  // A text that is too long counts as none. _TQFormula then holds a tree with an empty text, which
  // it links again instead of compiling.
  return text_ && text_->size() <= TQString::kMaxLength ? TQString(std::string_view(*text_)) : TQString();
}

std::unique_ptr<_TQInstruction> Expression::Build(TQDictionaryProvider& provider) const {
  auto call = std::make_unique<_TQInstruction>(&provider);
  if (!function_ || !call->SetName(function_)) return nullptr;
  call->SetPure(false);
  for (const Expression& argument : arguments_) {
    if (!argument.function_) {
      call->AddArgument(argument.value_);
    } else if (std::unique_ptr<_TQInstruction> nested = argument.Build(provider)) {
      call->AddArgument(std::move(nested));
    } else {
      // The partial tree is freed on the way out, so the caller gets a whole tree or none.
      return nullptr;
    }
  }
  return call;
}

}  // namespace tq
