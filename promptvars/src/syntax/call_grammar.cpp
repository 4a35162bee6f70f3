/*
 * Turns the arguments of a call that CallText has located into a PromptArguments record or a new
 * variable. Arguments is a cursor that moves to the right over the call's outline, so its readers
 * have to run in the order in which the arguments are written: the type, then the values or the
 * script, then what is left. Commas, quotes and braces are looked for in the outline, while the
 * quoted texts come back through CallText::Unquote. A step that fails ends the parse with an empty
 * optional or a null pointer.
 */
#include "syntax/call_grammar.h"

#include "os/code_page.h"
#include "promptvars/list_variable.h"
#include "promptvars/script_variable.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Walks over the arguments that follow a call's name. Each Read is false when they are malformed.
class Arguments {
 public:
  // The outline begins at the start of the whole text, not of the call, so position_ and the spans
  // found from it can be handed to Unquote as they are.
  Arguments(const CallText& text, const Call& call)
      : text_(text), outline_(text.GetOutlineUpToEnd(call)), position_(call.name.end) {}

  // Up to the next comma, which it passes.
  std::optional<std::string_view> TakeArgument() {
    // Commas inside quotes count here too, so a reader that expects a quoted string has to pass it
    // before calling this. The last argument has no comma after it and is read with GetRest.
    const size_t comma = outline_.find(',', position_);
    if (comma == kNowhere) return std::nullopt;
    const std::string_view argument = outline_.substr(position_, comma - position_);
    position_ = comma + 1;
    return TrimBlanks(argument);
  }

  std::string_view GetRest() const { return TrimBlanks(outline_.substr(position_)); }
  bool HasQuoteLeft() const { return GetRest().find(kQuote) != kNowhere; }

  // The first quoted type letter after the name is the type, and must be in the second argument. So a call that leaves
  // its type out cannot have 'A', 'D' or 'N' further on.
  bool ReadType(VariableType& type) {
    const std::optional<std::string_view> after_name = TakeArgument();
    if (!after_name || after_name->find(kQuote) != kNowhere) return false;
    // Searched before the second argument is taken, but up to the end of the call. In
    // ('x',,{'A'},,) the letter is found in the third argument, beyond the new position_, and the
    // call is refused.
    const size_t letter = FindQuotedTypeLetter();
    if (!TakeArgument()) return false;
    // Without a letter the caller's default type stays.
    if (letter == kNowhere) return true;
    type = *ParseTypeLetter(outline_[letter]);
    return letter < position_;
  }

  bool ReadValues(PromptArguments& prompt) {
    // Three forms are told apart: a list in braces, no quoted string in the rest of the call, and
    // a single quoted reference.
    const size_t open = FindUnquoted(outline_, '{', position_);
    if (open != kNowhere) return ReadValueList(open, prompt.values) && TakeArgument();
    if (!HasQuoteLeft()) return TakeArgument().has_value();

    const size_t comma = FindUnquoted(outline_, ',', position_);
    prompt.reference = TakeQuotedBefore(comma);
    // A second quoted string before the comma makes the reference malformed.
    return prompt.reference && !TakeQuotedBefore(comma) && TakeArgument();
  }

  // The string must open and close before the limit. A limit past the outline's end, or kNowhere,
  // means the whole rest; position_ stays put when nothing is found.
  std::optional<TQString> TakeQuotedBefore(size_t limit) {
    const std::optional<Span> quoted = FindQuoted(outline_.substr(0, limit), position_);
    if (!quoted) return std::nullopt;
    position_ = quoted->end;
    return text_.Unquote(*quoted);
  }

 private:
  size_t FindQuotedTypeLetter() const {
    for (size_t letter = position_ + 1; letter + 1 < outline_.size(); ++letter) {
      const bool is_quoted = outline_[letter - 1] == kQuote && outline_[letter + 1] == kQuote;
      if (is_quoted && ParseTypeLetter(outline_[letter])) return letter;
    }
    return kNowhere;
  }

  bool ReadValueList(size_t open, std::vector<TQString>& values) {
    const size_t close = FindUnquoted(outline_, '}', open);
    if (close == kNowhere) return false;
    // What stands between the strings is not looked at, so {'a' 'b'} gives two values just as
    // {'a','b'} does. Empty braces are refused below.
    position_ = open;
    while (const std::optional<TQString> value = TakeQuotedBefore(close)) values.push_back(*value);
    // Not even a blank may come between the call's last quoted string and the brace.
    const bool is_closed = position_ == close || FindQuoted(outline_, close);
    position_ = close;
    return !values.empty() && is_closed;
  }

  const CallText& text_;
  std::string_view outline_;
  size_t position_;
};

bool IsWord(std::string_view argument, std::string_view word) { return os::CollateNoCase(argument, word) == 0; }

std::unique_ptr<TQStdVariable> MakeListVariable(const std::vector<TQString>& values) {
  auto variable = std::make_unique<TQStdVariableWithList>();
  for (const TQString& value : values) variable->AddListValue(value);
  return variable;
}

std::unique_ptr<TQStdVariable> DefinePrompt(const CallText& text, const Call& call) {
  const std::optional<PromptArguments> prompt = ParsePrompt(text, call);
  if (!prompt) return nullptr;
  // A reference also leads to a list variable, whose list is still empty because prompt->values
  // is. The reference itself is not stored in the variable.
  auto variable = prompt->HasList() ? MakeListVariable(prompt->values) : std::make_unique<TQStdVariable>();
  variable->SetDataType(prompt->type);
  variable->SetMultiValue(prompt->multi_value);
  variable->SetFreeEntry(prompt->free_entry);
  return variable;
}

std::unique_ptr<TQStdVariable> DefineScript(const CallText& text, const Call& call) {
  Arguments arguments(text, call);
  VariableType type = VariableType::Character;
  if (!arguments.ReadType(type)) return nullptr;
  const std::optional<TQString> script = arguments.TakeQuotedBefore(call.whole.end);
  // The script has to be the call's last quoted string.
  if (!script || arguments.HasQuoteLeft()) return nullptr;
  auto variable = std::make_unique<TQScriptVariable>();
  variable->SetDataType(type);
  variable->SetScript(*script);
  return variable;
}

}  // namespace

std::optional<PromptArguments> ParsePrompt(const CallText& text, const Call& call) {
  Arguments arguments(text, call);
  PromptArguments prompt;
  if (!arguments.ReadType(prompt.type) || !arguments.ReadValues(prompt)) return std::nullopt;
  // The comma after this argument is required, even if nothing follows it.
  const std::optional<std::string_view> cardinality = arguments.TakeArgument();
  if (!cardinality) return std::nullopt;
  // Other words and blanks are not errors: they mean a single value here and free entry below.
  prompt.multi_value = IsWord(*cardinality, "multi");
  prompt.free_entry = !IsWord(arguments.GetRest(), "constrained");
  // A constrained prompt needs something to choose from; a reference counts as such.
  if (!prompt.free_entry && !prompt.HasList()) return std::nullopt;
  return prompt;
}

bool AttemptsReference(const CallText& text, const Call& call) {
  Arguments arguments(text, call);
  return arguments.TakeArgument() && arguments.TakeArgument() && arguments.GetRest().starts_with(kQuote);
}

std::optional<TQString> ParseName(const CallText& text, const Call& call) {
  // Arguments starts after the name, so this refuses a variable call with any further quote before
  // its end.
  if (call.kind == CallKind::Variable && Arguments(text, call).HasQuoteLeft()) return std::nullopt;
  return TrimName(text.Unquote(call.name));
}

std::unique_ptr<TQStdVariable> ParseDefinition(const CallText& text, const Call& call) {
  const std::optional<TQString> name = ParseName(text, call);
  if (!name || name->IsEmpty()) return nullptr;
  std::unique_ptr<TQStdVariable> variable = call.kind == CallKind::Prompt   ? DefinePrompt(text, call)
                                            : call.kind == CallKind::Script ? DefineScript(text, call)
                                                                            : std::make_unique<TQStdVariable>();
  if (variable) variable->SetName(*name);
  return variable;
}

std::optional<VariableType> ParseTypeLetter(char letter) {
  switch (os::ToUpper(letter)) {
    case 'A':
      return VariableType::Character;
    case 'N':
      return VariableType::Number;
    case 'D':
      return VariableType::Date;
    default:
      return std::nullopt;
  }
}

}  // namespace tq
