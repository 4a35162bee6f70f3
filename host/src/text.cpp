/*
 * Converts between the terminal's UTF-8 and the kernel's text, and vets names before they are
 * stored. A conversion that would lose a character throws instead, and CheckName takes names that
 * are already converted, turning them back into UTF-8 for its refusals.
 */
#include "text.h"

#include <algorithm>

#include "command_error.h"
#include "os/code_page.h"

namespace tq::host {
namespace {

// What separates the parts of a formula, and what begins a number or a text in one.
constexpr std::string_view kFormulaDelimiters = "()[]/,";
constexpr std::string_view kLiteralStarts = "0123456789+-'\"";

// The text must not be empty, as the search starts at its second byte. Bytes of the form 10xxxxxx
// continue a character, so of "Łódź" the first two bytes are returned, which are the "Ł".
std::string_view GetFirstCharacter(std::string_view utf8) {
  const auto continues_a_character = [](char byte) { return (byte & 0xC0) == 0x80; };
  return {utf8.begin(), std::find_if_not(utf8.begin() + 1, utf8.end(), continues_a_character)};
}

std::string_view Describe(NameKind kind) {
  switch (kind) {
    case NameKind::Connection:
      return "a connection's name";
    case NameKind::Frame:
      return "a frame's name";
    case NameKind::Column:
      return "a column's name";
  }
  // No default stands in the switch, so that a compiler can warn when a new kind is left out
  // there.
  return "a name";
}

// Empty when formulas can refer to the name.
std::string FindFormulaObstacle(std::string_view name) {
  if (const size_t at = name.find_first_of(kFormulaDelimiters); at != std::string_view::npos) {
    return std::string("formulas use \"") + name[at] + "\" to separate names";
  }
  // front() needs a name with at least one character, which CheckName makes sure of before it
  // calls. Only the start counts: "2x" is refused, and "x2" passes.
  if (kLiteralStarts.find(name.front()) != std::string_view::npos) {
    return std::string("in formulas, \"") + name.front() + "\" begins a number or a text";
  }
  return {};
}

}  // namespace

TQString ToKernel(std::string_view utf8, std::string_view what) {
  const os::CodePageText converted = os::FromUtf8(utf8);
  // When the conversion is incomplete, first_loss is a byte offset into the UTF-8 text, not a
  // count of characters.
  if (converted.IsComplete()) return TQString(converted.text);
  // Only the character is shown, since the text may hold a password.
  const std::string character(GetFirstCharacter(utf8.substr(converted.first_loss)));
  throw CommandError(std::string(what) + " has the character \"" + character +
                     "\", which the kernel's code page 1252 lacks; leave it out, or replace it");
}

std::string ToTerminal(const TQString& text) { return os::ToUtf8(text.View()); }

const TQString& CheckName(const TQString& name, NameKind kind) {
  const std::string_view text = name.View();
  const std::string refusal = Quote(name) + " cannot be " + std::string(Describe(kind));
  if (text.empty()) throw CommandError(std::string(Describe(kind)) + " cannot be empty");
  if (text.front() == ' ' || text.back() == ' ') throw CommandError(refusal, "it begins or ends with a blank");
  if (kind == NameKind::Connection) {
    // Connections skip the formula rules, so "a/b" can name a connection but neither a frame nor a
    // column.
    if (text.find('=') != std::string_view::npos) throw CommandError(refusal, "an \"=\" makes it a connect string");
  } else if (const std::string obstacle = FindFormulaObstacle(text); !obstacle.empty()) {
    throw CommandError(refusal, obstacle);
  }
  // This is the caller's own object, so the reference lasts no longer than the argument does.
  return name;
}

std::string Quote(const TQString& name) { return '"' + ToTerminal(name) + '"'; }

}  // namespace tq::host
