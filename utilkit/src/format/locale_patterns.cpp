// How the settings spell each item of a format.

#include <span>

#include "format/letters.h"
#include "utilkit/locale_settings.h"
#include "utilkit/resource_string.h"

namespace {

// One way to spell a field of a date or time.
struct Spelling {
  static constexpr size_t kWholeText = 0;

  FormatCode code;
  size_t repeats;  // of the first letter
  LetterCase style = LetterCase::AsWritten;
};

using enum FormatCode;

constexpr Spelling kAmPm[] = {{AmPm, Spelling::kWholeText}};
constexpr Spelling kDay[] = {{LongDayName, 4}, {ShortDayName, 3}, {PaddedDay, 2}, {Day, Spelling::kWholeText}};
constexpr Spelling kMonth[] = {
    {LongMonthName, 4}, {ShortMonthName, 3}, {PaddedMonth, 2}, {Month, Spelling::kWholeText}};
// The year has no one-letter entry: "y" gives only "yyyy" and "yy".
constexpr Spelling kYear[] = {{LongYear, 4}, {ShortYear, 2}};
// Both clocks come from one letter. Upper case is what tells "HH" and "H" from "hh" and "h" when
// that letter is "h".
constexpr Spelling kHour[] = {{PaddedHour24, 2, LetterCase::Upper},
                              {Hour24, Spelling::kWholeText, LetterCase::Upper},
                              {PaddedHour12, 2},
                              {Hour12, Spelling::kWholeText}};
constexpr Spelling kMinute[] = {{PaddedMinute, 2}, {Minute, Spelling::kWholeText}};
constexpr Spelling kSecond[] = {{PaddedSecond, 2}, {Second, Spelling::kWholeText}};

// Fills the patterns of one field from its letters: "d" with kDay gives "dddd", "ddd", "dd" and
// "d". Only the first letter is repeated, while a kWholeText entry takes the text as it is, which
// is how "am/pm" stays whole. An empty text changes nothing, so the field keeps its earlier
// spellings.
void Spell(TQArrayTQString& patterns, std::span<const Spelling> field, const TQString& letters) {
  if (letters.IsEmpty()) return;
  for (const Spelling& spelling : field) {
    const TQString text =
        spelling.repeats == Spelling::kWholeText ? letters : TQString(letters.GetAt(0), spelling.repeats);
    patterns[static_cast<int32_t>(spelling.code)] = tq::ApplyCase(text.View(), spelling.style);
  }
}

}  // namespace

const TQArrayTQString* TQLocaleSettings::GetCodePatterns() const { return &code_patterns_; }

const TQString& TQLocaleSettings::GetPattern(FormatCode code) const {
  return code_patterns_[static_cast<int32_t>(code)];
}

void TQLocaleSettings::SetPattern(FormatCode code, const TQString& text) {
  code_patterns_[static_cast<int32_t>(code)] = text;
}

// Goes back to the standard letters, dropping those set by SetDateLetters, SetTimeLetters or
// LoadCodeLetters, while separators, sign and currency symbol come from the current fields. The
// constructor ends with this call, so by then the fields must be loaded and the array sized.
void TQLocaleSettings::RebuildCodePatterns() {
  Spell(code_patterns_, kAmPm, "am/pm");
  // Naming the class fixes which version runs, even if a derived class overrides it.
  TQLocaleSettings::SetDateLetters("dmy");
  TQLocaleSettings::SetTimeLetters("hms");
  SetPattern(DateSeparator, date_separator_);
  SetPattern(TimeSeparator, time_separator_);
  SetNumberPatterns(negative_sign_, decimal_separator_, thousands_separator_, currency_symbol_);
  SetPattern(Space, " ");
  SetPattern(Tab, "\t");
}

// The four arguments vary, while the placeholders and exponent marks are fixed. Only patterns
// change here, not the fields, so a later RebuildCodePatterns brings the fields' values back.
void TQLocaleSettings::SetNumberPatterns(const TQString& sign, const TQString& decimal, const TQString& thousands,
                                         const TQString& currency) {
  SetPattern(Sign, sign);
  SetPattern(OptionalDigit, "#");
  SetPattern(Digit, "0");
  SetPattern(DecimalSeparator, decimal);
  SetPattern(ThousandsSeparator, thousands);
  SetPattern(OpenParenthesis, "(");
  SetPattern(CloseParenthesis, ")");
  SetPattern(CurrencySymbol, currency);
  SetPattern(SignedExponent, "E+");
  SetPattern(Exponent, "E-");
  SetPattern(SignedLowerExponent, "e+");
  SetPattern(LowerExponent, "e-");
}

// A resource string that comes back empty leaves its field's spellings as they were, and the
// result is still Ok.
TQSuccess TQLocaleSettings::LoadCodeLetters(uint16_t am_pm_id, uint16_t day_id, uint16_t month_id, uint16_t year_id,
                                            uint16_t hour_id, uint16_t minute_id, uint16_t second_id) {
  Spell(code_patterns_, kAmPm, TQLoadResourceString(am_pm_id));
  Spell(code_patterns_, kDay, TQLoadResourceString(day_id));
  Spell(code_patterns_, kMonth, TQLoadResourceString(month_id));
  Spell(code_patterns_, kYear, TQLoadResourceString(year_id));
  Spell(code_patterns_, kHour, TQLoadResourceString(hour_id));
  Spell(code_patterns_, kMinute, TQLoadResourceString(minute_id));
  Spell(code_patterns_, kSecond, TQLoadResourceString(second_id));
  return TQSuccess::Ok();
}

// The reverse of SetDateLetters, in the order day, month, year. The year letter is cut from the
// short year "yy", as no pattern holds it alone.
void TQLocaleSettings::GetDateLetters(TQString& letters) const {
  letters = GetPattern(Day) + GetPattern(Month) + GetPattern(ShortYear).Left(1);
}

void TQLocaleSettings::SetDateLetters(const TQString& letters) {
  Spell(code_patterns_, kDay, letters.Mid(0, 1));
  Spell(code_patterns_, kMonth, letters.Mid(1, 1));
  Spell(code_patterns_, kYear, letters.Mid(2, 1));
}

// Takes the 12-hour pattern because it keeps the letter as written; the 24-hour one is in upper
// case.
void TQLocaleSettings::GetTimeLetters(TQString& letters) const {
  letters = GetPattern(Hour12) + GetPattern(Minute) + GetPattern(Second);
}

void TQLocaleSettings::SetTimeLetters(const TQString& letters) {
  Spell(code_patterns_, kHour, letters.Mid(0, 1));
  Spell(code_patterns_, kMinute, letters.Mid(1, 1));
  Spell(code_patterns_, kSecond, letters.Mid(2, 1));
}

void TQLocaleSettings::GetAmPmLetters(TQString& letters) const { letters = GetPattern(AmPm); }
// Keeps one letter only, so setting "am/pm" leaves the pattern "a".
void TQLocaleSettings::SetAmPmLetters(const TQString& letters) { Spell(code_patterns_, kAmPm, letters.Left(1)); }

// Here and in the four setters below, field and pattern change together. With the pattern alone,
// the next RebuildCodePatterns would bring the old text back.
void TQLocaleSettings::SetThousandsSeparator(const TQString& text) {
  SetPattern(ThousandsSeparator, thousands_separator_ = text);
}
void TQLocaleSettings::SetDecimalSeparator(const TQString& text) {
  SetPattern(DecimalSeparator, decimal_separator_ = text);
}
void TQLocaleSettings::SetCurrencySymbol(const TQString& text) { SetPattern(CurrencySymbol, currency_symbol_ = text); }
void TQLocaleSettings::SetTimeSeparator(const TQString& text) { SetPattern(TimeSeparator, time_separator_ = text); }
void TQLocaleSettings::SetDateSeparator(const TQString& text) { SetPattern(DateSeparator, date_separator_ = text); }
