#include "text.h"

#include <algorithm>

#include "command_error.h"
#include "os/code_page.h"

namespace tq::host {
namespace {

std::string_view GetFirstCharacter(std::string_view utf8) {
  const auto continues_a_character = [](char byte) { return (byte & 0xC0) == 0x80; };
  return {utf8.begin(), std::find_if_not(utf8.begin() + 1, utf8.end(), continues_a_character)};
}

}  // namespace

TQString ToKernel(std::string_view utf8) {
  const os::CodePageText converted = os::FromUtf8(utf8);
  if (converted.IsComplete()) return TQString(converted.text);
  // Only the character is shown, since the text may hold a password.
  const std::string character(GetFirstCharacter(utf8.substr(converted.first_loss)));
  throw CommandError("the character \"" + character + "\" is not in code page 1252");
}

std::string ToTerminal(const TQString& text) { return os::ToUtf8(text.View()); }

const TQString& CheckName(const TQString& name) {
  const std::string_view text = name.View();
  if (text.empty() || text.front() == ' ' || text.back() == ' ') throw CommandError(Quote(name) + " is no name");
  return name;
}

std::string Quote(const TQString& name) { return '"' + ToTerminal(name) + '"'; }

}  // namespace tq::host
