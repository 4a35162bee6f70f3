/*
 * Implements the text functions and lists them under their names. Count, Position and
 * TextOrCharacter each pair a test of an operand with a constructor that converts it, so most
 * functions work on values already brought into range. Functions that edit a text do so on a copy
 * and return that. Positions count from 1 for the caller and from 0 within TQString.
 */
#include <algorithm>
#include <string>

#include "functions/builtin.h"
#include "functions/wildcard.h"

namespace tq {
namespace {

// A number of characters, held between 0 and the length of the longest text.
struct Count {
  static bool Accepts(const TQValue& operand) { return Whole::Accepts(operand); }
  // The clamp comes before the cast, as a negative number would otherwise turn into a huge size_t.
  explicit Count(const TQValue& operand)
      : value(static_cast<size_t>(std::clamp<int32_t>(Whole(operand).value, 0, TQString::kMaxLength))) {}

  size_t value;
};

// Counted from 1. Below that, a double stands for the first character, and an integer for none.
struct Position {
  static bool Accepts(const TQValue& operand) { return Whole::Accepts(operand); }
  // So -3 becomes 0 as an integer, but 1 as a double.
  explicit Position(const TQValue& operand) : value(std::max(Whole(operand).value, operand.IsInteger() ? 0 : 1)) {}

  int32_t value;
};

struct TextOrCharacter {
  static bool Accepts(const TQValue& operand) {
    return operand.IsString() || operand.GetType() == ValueType::Character;
  }
  explicit TextOrCharacter(const TQValue& operand) : value(operand) {}

  const TQValue& value;
};

// Going through unsigned char keeps codes above 127 positive: the byte 0xE9 gives 233 and not -23.
TQValue CodeOf(Text s) { return int32_t{static_cast<unsigned char>(s.value.GetAt(0))}; }

TQValue CharacterOf(const TQValue& code) {
  // The cast to char keeps the low byte, so 321 gives the same character as 65. What is not a
  // number is passed on.
  return code.IsNumber() ? TQString(static_cast<char>(static_cast<int32_t>(code)), size_t{1}) : PassOn(code);
}

TQValue Length(Text s) { return int32_t{s.value.GetLength()}; }

TQValue Substring(Text s, Position start, Count length) {
  // Position 0 must be caught before the subtraction, which would wrap. From "abcdef", start 2 and
  // length 3 take three characters from index 1, "bcd".
  return start.value == 0 ? TQString() : s.value.Mid(static_cast<size_t>(start.value) - 1, length.value);
}

TQValue Left(Text s, Count count) { return s.value.Left(count.value); }

TQValue Right(Text s, Count count) { return s.value.Right(count.value); }

TQValue Find(Text s, TextOrCharacter what) {
  return 1 + (what.value.IsString() ? s.value.Find(what.value.AsText()) : s.value.Find(what.value.AsChar()));
}

TQValue Match(Text s, Text pattern) { return MatchesWildcards(s.value, pattern.value); }

// Beware: this is the sum of values, so it adds numbers.
TQValue Concatenate(const TQValue& a, const TQValue& b) { return a + b; }

TQValue TrimLeft(Text s) { return s.value.Mid(s.value.View().find_first_not_of(' ')); }

// In a text of blanks alone nothing is found, and npos + 1 wraps to 0, so that nothing is left.
// Tabs are not trimmed.
TQValue TrimRight(Text s) { return s.value.Left(s.value.View().find_last_not_of(' ') + 1); }

template <void (TQString::*edit)()>
TQValue Edit(Text s) {
  TQString text = s.value;
  (text.*edit)();
  return text;
}

template <void (TQString::*pad)(size_t, TQTextView)>
TQValue Pad(Text s, Count width, Text fill) {
  TQString text = s.value;
  (text.*pad)(width.value, fill.value);
  return text;
}

TQValue Replace(Text s, Text what, Text with) {
  TQString text = s.value;
  text.Replace(what.value, with.value);
  return text;
}

TQValue Repeat(Text s, Count count) {
  std::string text;
  // The length is tested before each copy is added, so the last copy can run past the maximum, but
  // by less than its own length.
  for (size_t i = 0; i < count.value && text.size() < TQString::kMaxLength; ++i) text += s.value.View();
  return TQString(text);
}

// Only the letters a to z become capitals.
TQValue CapitalizePlainWords(const TQValue& s) {
  if (!s.IsString()) return PassOn(s);
  TQString text = s.AsText();
  text.MakeLower();
  text.MakeCapitalized();
  return text;
}

TQValue CapitalizeWords(Text s) {
  TQString text = s.value;
  text.MakeLower();
  TQString capitals = text;
  capitals.MakeUpper();
  for (size_t i = 0; i < text.GetLength(); ++i) {
    // Only a blank starts a new word: "o'neil-smith JONES" becomes "O'neil-smith Jones". The
    // capitals come from a second copy, read at the same index.
    if (i == 0 || text[i - 1] == ' ') text.SetAt(i, capitals[i]);
  }
  return text;
}

constexpr Builtin kFunctions[] = {
    Strict<CodeOf>("ASC"),
    Scalar<CharacterOf>("CHAR"),
    Strict<Substring>("SUBSTR"),
    Strict<Left>("LEFT"),
    Strict<Right>("RIGHT"),
    Strict<Find>("POS"),
    Strict<Match>("MATCH"),
    Scalar<Concatenate, FailsOn::Nothing>("CONCAT"),
    Strict<Length>("LENGTH"),
    Strict<TrimLeft>("LEFT_TRIM"),
    Strict<Pad<&TQString::LeftPad>>("LEFT_PAD"),
    Strict<Replace>("REPLACE"),
    Strict<TrimRight>("RIGHT_TRIM"),
    Strict<Pad<&TQString::RightPad>>("RIGHT_PAD"),
    Strict<Edit<&TQString::Trim>>("TRIM"),
    Strict<Repeat>("FILL"),
    Scalar<CapitalizePlainWords>("INIT_CAP"),
    Strict<Edit<&TQString::MakeLower>>("LOWER"),
    Strict<Edit<&TQString::MakeUpper>>("UPPER"),
    Strict<CapitalizeWords>("WORD_CAP"),
};

}  // namespace

std::span<const Builtin> TextFunctions() { return kFunctions; }

}  // namespace tq
