// TQString's Sprintf and Sscanf.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "corekit/string.h"
#include "text/number_format.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

// "%", an optional width and precision, and a letter.
struct Directive {
  std::string_view text;
  bool has_shape = false;
  std::optional<size_t> width;
  std::optional<size_t> precision;
  // NUL when the format ends too early.
  char letter = '\0';
};

std::string_view Take(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

std::optional<size_t> ParseCount(std::string_view digits) {
  size_t count = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), count).ec != std::errc()) return std::nullopt;
  return std::min<size_t>(count, TQString::kMaxLength);
}

// The text up to the next directive, with "%%" as one percent sign.
std::string TakeLiteral(std::string_view& format) {
  std::string literal(Take(format, format.find('%')));
  while (format.starts_with("%%")) {
    format.remove_prefix(1);
    literal += Take(format, format.find('%', 1));
  }
  return literal;
}

Directive TakeDirective(std::string_view& format) {
  constexpr size_t kMaxShapeLength = 7;
  std::string_view shape = format.substr(1, kMaxShapeLength);
  shape = shape.substr(0, shape.find_first_not_of("0123456789."));
  const size_t letter_at = 1 + shape.size();
  const size_t point = shape.find('.');

  Directive directive;
  directive.has_shape = !shape.empty();
  directive.width = ParseCount(shape);
  if (point != kNone) directive.precision = ParseCount(shape.substr(point + 1));
  if (letter_at < format.size()) directive.letter = format[letter_at];
  directive.text = Take(format, letter_at + 1);
  return directive;
}

// Applies the width and the precision to the mantissa.
std::string Reshape(std::string_view number, const Directive& directive) {
  std::string_view mantissa = Take(number, number.find_first_of("eE"));
  std::string whole(Take(mantissa, mantissa.find('.')));
  std::string decimals(mantissa.substr(mantissa.empty() ? 0 : 1));

  if (directive.width) whole = (std::string(*directive.width, ' ') + whole).substr(whole.size());
  if (whole.empty()) whole = "0";
  if (directive.precision) decimals.resize(*directive.precision, '0');
  return whole.append(decimals.empty() ? "" : ".").append(decimals).append(number);
}

std::optional<std::string_view> AsText(const TQPrintArgument& argument) {
  if (const auto* text = std::get_if<const char*>(&argument.value)) return TQTextView(*text);
  if (const auto* text = std::get_if<std::string_view>(&argument.value)) return *text;
  return std::nullopt;
}

// The pointer may be to a lone character, so it is never measured.
std::optional<char> AsCharacter(const TQPrintArgument& argument) {
  if (const auto* pointer = std::get_if<const char*>(&argument.value); pointer && *pointer) return **pointer;
  if (const auto* code = std::get_if<uint32_t>(&argument.value)) return static_cast<char>(*code);
  return std::nullopt;
}

template <class Stored, class Shown>
std::optional<std::string> PrintNumber(const Directive& directive, const TQPrintArgument& argument) {
  const Stored* number = std::get_if<Stored>(&argument.value);
  if (!number) return std::nullopt;
  return Reshape(tq::FormatNumber(static_cast<Shown>(*number)), directive);
}

// Nothing for an argument of the wrong kind.
std::optional<std::string> Print(const Directive& directive, const TQPrintArgument& argument) {
  switch (directive.letter) {
    case 'd':
      return PrintNumber<double, double>(directive, argument);
    case 'f':
      return PrintNumber<double, float>(directive, argument);
    case 'l':
      return PrintNumber<uint32_t, int32_t>(directive, argument);
    case 'u':
      return PrintNumber<uint32_t, uint32_t>(directive, argument);
    case 'c':
      if (const auto c = AsCharacter(argument)) return std::string(directive.width.value_or(1), *c);
      return std::nullopt;
    default:
      const auto text = AsText(argument);
      if (!text) return std::nullopt;
      return std::string(directive.letter == 's' ? TQTextView(*text).UpToNul() : *text);
  }
}

bool IsText(const Directive& directive) { return directive.letter == 's' || directive.letter == 'b'; }

bool PrintsArgument(const Directive& directive) {
  return IsText(directive) ? !directive.has_shape : std::string_view("cdflu").find(directive.letter) != kNone;
}

template <class Field>
Field* TargetOf(const TQScanArgument& argument) {
  Field* const* target = std::get_if<Field*>(&argument.target);
  return target ? *target : nullptr;
}

template <class Number>
bool StoreNumber(std::string_view field, const TQScanArgument& argument) {
  Number* number = TargetOf<Number>(argument);
  return number && TQTextToNumber(*number, std::string(field).c_str()).IsSuccess();
}

bool Store(char letter, std::string_view field, const TQScanArgument& argument) {
  char* buffer = TargetOf<char>(argument);
  TQString* string = TargetOf<TQString>(argument);
  switch (letter) {
    case 'd':
      return StoreNumber<double>(field, argument);
    case 'f':
      return StoreNumber<float>(field, argument);
    case 'l':
      return StoreNumber<int32_t>(field, argument);
    case 'u':
      return StoreNumber<uint32_t>(field, argument);
    case 'b':
      if (string) *string = field;
      return string != nullptr;
    case 'c':
      if (buffer) *buffer = field.empty() ? '\0' : field[0];
      return buffer != nullptr;
    case 's':
      if (!buffer || field.size() >= argument.buffer_size) return false;
      buffer[field.copy(buffer, field.size())] = '\0';
      return true;
    default:
      return false;
  }
}

// The length of the directive's field, or kNone when the text does not match.
size_t MeasureField(std::string_view text, const Directive& directive, std::string_view literal, bool format_ends) {
  if (!literal.empty()) return text.find(literal);
  if (format_ends) return text.size();
  return directive.letter == 'c' && !text.empty() ? 1 : kNone;
}

}  // namespace

void TQString::VSprintf(const char* format, TQPrintArguments arguments) {
  std::string_view rest = TQTextView(format);
  std::string result = TakeLiteral(rest);
  auto argument = arguments.begin();
  while (!rest.empty() && result.size() < kMaxLength) {
    const Directive directive = TakeDirective(rest);
    if (directive.text == "%x") {
      result += View();
    } else if (PrintsArgument(directive) && argument != arguments.end()) {
      result += Print(directive, *argument++).value_or(std::string(directive.text));
    } else {
      result += directive.text;
    }
    result += TakeLiteral(rest);
  }
  *this = result;
}

bool TQString::VSscanf(const char* format, TQScanArguments targets) const {
  // This string may itself be a target.
  const TQString original(*this);
  std::string_view text = original.View();
  std::string_view rest = TQTextView(format);
  const std::string opening = TakeLiteral(rest);
  if (Take(text, opening.size()) != opening) return false;

  for (auto target = targets.begin(); !rest.empty();) {
    const Directive directive = TakeDirective(rest);
    const std::string literal = TakeLiteral(rest);
    const size_t length = MeasureField(text, directive, literal, rest.empty());
    if (length == kNone) return false;
    const std::string_view field = Take(text, length).substr(0, directive.width.value_or(kNone));
    text.remove_prefix(literal.size());

    if (directive.has_shape && !IsText(directive)) continue;
    if (target == targets.end() || !Store(directive.letter, field, *target++)) return false;
  }
  return true;
}
