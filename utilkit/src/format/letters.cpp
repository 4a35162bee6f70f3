/*
 * Converts and judges the case of texts: folding for searches, applying a style, and detecting one
 * from the first characters.
 */
#include "format/letters.h"

#include "corekit/c_string.h"
#include "corekit/charset_table.h"
#include "os/code_page.h"

namespace tq {
namespace {

bool IsUpper(char c) { return os::ToLower(c) != c; }
bool IsLower(char c) { return os::ToUpper(c) != c; }

}  // namespace

std::string FoldCase(std::string_view text) {
  const TQCharsetTable* table = TQGetUpperCaseTable();
  std::string folded(text);
  // The cast to uint8_t matters because a negative char would give a negative index.
  for (char& c : folded) c = table ? static_cast<char>(table->GetAt(static_cast<uint8_t>(c))) : MakeCharUpper(c);
  return folded;
}

TQString ApplyCase(std::string_view text, LetterCase style) {
  TQString styled(text);
  if (style == LetterCase::Upper) styled.MakeUpper();
  if (style == LetterCase::Lower) styled.MakeLower();
  if (style == LetterCase::Capitalized) styled.MakeCapitalized();
  return styled;
}

// Jan gives Capitalized, JAN and a lone J give Upper, and a text starting with a digit gives
// AsWritten.
LetterCase DetectCase(std::string_view text) {
  if (IsUpper(text[0])) return text.size() > 1 && IsLower(text[1]) ? LetterCase::Capitalized : LetterCase::Upper;
  return IsLower(text[0]) ? LetterCase::Lower : LetterCase::AsWritten;
}

}  // namespace tq
