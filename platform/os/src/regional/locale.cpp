/*
 * Builds a Locale from ICU's data for the locales that the environment names. GetLocale copies an
 * installed replacement if there is one; otherwise it starts from the defaults of Locale and lets
 * language, numbers, money and calendar each overwrite their own fields, so a topic without a
 * known locale keeps the defaults. Strings from ICU pass through Assign, which simplifies them and
 * converts them to the code page, and leaves the target as it was when that fails.
 */
#include "os/locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ures.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string_view>

#include "os/code_page.h"
#include "os/environment.h"

namespace tq::os {
namespace {

using Symbol = icu::DecimalFormatSymbols::ENumberFormatSymbol;

constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kRightQuote = u'\u2019';
constexpr char16_t kCurrencySign = u'\u00A4';

// Typographic spaces, minus signs and apostrophes become the ones on the keyboard, so that what is written can be
// typed back. Marks of writing direction are dropped.
icu::UnicodeString Simplify(const icu::UnicodeString& text) {
  icu::UnicodeString plain;
  for (int32_t i = 0; i < text.length(); ++i) {
    // Goes by UTF-16 units, not characters; the halves of a surrogate pair match none of the cases
    // and are copied as they are.
    const char16_t c = text[i];
    if (u_charType(c) == U_FORMAT_CHAR) continue;
    // The narrow no-break space U+202F, for one, becomes a plain space.
    plain += u_isUWhiteSpace(c) ? u' ' : c == kMinusSign ? u'-' : c == kRightQuote ? u'\'' : c;
  }
  return plain;
}

// Leaves the target alone when the text does not fit the code page.
bool Assign(std::string& target, const icu::UnicodeString& text) {
  std::string utf8;
  const CodePageText converted = FromUtf8(Simplify(text).toUTF8String(utf8));
  if (converted.IsComplete()) target = converted.text;
  return converted.IsComplete();
}

// Stops at the first text that does not fit, with the earlier targets already overwritten, so
// callers pass scratch copies. The texts must number at least kCount.
template <size_t kCount>
bool AssignAll(std::array<std::string, kCount>& targets, const icu::UnicodeString* texts) {
  return std::ranges::all_of(targets, [&](std::string& target) { return Assign(target, *texts++); });
}

// A known locale is one for which ICU opens a bundle without resorting to its default. Falling
// back from a region to its language is another warning and still counts as known. A name without
// a language is refused.
bool IsKnown(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  ures_close(ures_open(nullptr, locale.getName(), &status));
  return U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING && *locale.getLanguage();
}

// Nothing where English is meant.
std::optional<icu::Locale> FindLocale(const char* topic_variable) {
  std::optional<std::string> name;
  // The first variable that is set decides, even when its locale turns out to be unknown; the
  // later ones are not tried then.
  for (const char* variable : {"LC_ALL", topic_variable, "LANG"}) {
    if (!name) name = GetEnvironmentVariable(variable);
  }
  if (!name) return std::nullopt;

  // Cuts off the encoding and the modifier: "de_DE.UTF-8@euro" becomes "de_DE".
  icu::Locale locale(name->substr(0, name->find_first_of(".@")).c_str());
  if (!IsKnown(locale)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  locale.addLikelySubtags(status);  // a language alone has no currency
  // Asks for the digits 0 to 9 and the Gregorian calendar even where the region's custom is
  // another.
  locale.setKeywordValue("numbers", "latn", status);
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

std::unique_ptr<icu::DecimalFormat> OpenNumberFormat(const icu::Locale& source, UNumberFormatStyle style) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(source, style, status));
  // The status is tested first, as there may be no format after a failure. The class check is what
  // allows the static_cast below.
  if (U_FAILURE(status) || format->getDynamicClassID() != icu::DecimalFormat::getStaticClassID()) return nullptr;
  return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(format.release()));
}

void AssignSymbol(std::string& target, const icu::DecimalFormat& format, Symbol symbol) {
  Assign(target, format.getDecimalFormatSymbols()->getSymbol(symbol));
}

void ReadSeparators(const icu::DecimalFormat& format, Symbol decimal, Symbol thousands, NumberSeparators& separators) {
  AssignSymbol(separators.decimal, format, decimal);
  AssignSymbol(separators.thousands, format, thousands);
  // A size of 0 means that the pattern does not group, and the default size stays.
  if (format.getGroupingSize() > 0) separators.group_size = static_cast<uint8_t>(format.getGroupingSize());
}

void ReadNumbers(const icu::Locale& source, Locale& locale) {
  const auto format = OpenNumberFormat(source, UNUM_DECIMAL);
  if (!format) return;
  ReadSeparators(*format, Symbol::kDecimalSeparatorSymbol, Symbol::kGroupingSeparatorSymbol, locale.number);
  AssignSymbol(locale.positive_sign, *format, Symbol::kPlusSignSymbol);
  AssignSymbol(locale.negative_sign, *format, Symbol::kMinusSignSymbol);
  // With one character for both, a list of decimals could not be split: where the decimal
  // separator is ",", a list separator of "," gives way to ";".
  if (locale.number.decimal == locale.list_separator) locale.list_separator = ";";
}

// The pattern is one such as "#,##0.00 ¤".
CurrencyLayout LayoutOf(const icu::UnicodeString& pattern) {
  // In "#,##0.00 ¤" the sign is at 9 and the first 0 at 4, so the symbol comes last, with a space.
  // In "¤#,##0.00" it comes first, without one.
  return {.symbol_first = pattern.indexOf(kCurrencySign) < pattern.indexOf(u'0'), .spaced = pattern.indexOf(u' ') >= 0};
}

Locale::NegativeAmount NegativeAmountOf(const icu::UnicodeString& pattern) {
  if (pattern.indexOf(u'(') >= 0) return Locale::NegativeAmount::Parentheses;
  // A missing "-" is found at -1, before any digit, so a pattern that shows no minus counts as
  // SignFirst. "#,##0.00-" has it at 8, after the 0 at 4, and gives SignLast.
  return pattern.indexOf(u'-') > pattern.indexOf(u'0') ? Locale::NegativeAmount::SignLast
                                                       : Locale::NegativeAmount::SignFirst;
}

void ReadMoney(const icu::Locale& source, Locale& locale) {
  const auto format = OpenNumberFormat(source, UNUM_CURRENCY);
  if (!format) return;
  ReadSeparators(*format, Symbol::kMonetarySeparatorSymbol, Symbol::kMonetaryGroupingSeparatorSymbol, locale.money);
  AssignSymbol(locale.currency_code, *format, Symbol::kIntlCurrencySymbol);
  locale.currency_symbol = locale.currency_code;  // stays where the symbol does not fit
  AssignSymbol(locale.currency_symbol, *format, Symbol::kCurrencySymbol);

  icu::UnicodeString patterns;
  // Simplified before it is examined, so that a no-break space beside the currency sign is found
  // as a plain one and a typographic minus as "-".
  patterns = Simplify(format->toPattern(patterns));
  // A pattern for negative amounts follows a ";" where there is one.
  const int32_t split = patterns.indexOf(u';');
  // Without a ";" the split is -1, so this starts at 0 and the one pattern serves for negative
  // amounts too.
  const icu::UnicodeString negative = patterns.tempSubString(split + 1);
  locale.positive_layout = LayoutOf(split < 0 ? patterns : patterns.tempSubString(0, split));
  locale.negative_layout = LayoutOf(negative);
  locale.negative_amount = NegativeAmountOf(negative);
}

// The four lists are taken together or not at all, so that a date is never in two languages.
void ReadNames(const icu::DateFormatSymbols& symbols, Locale& locale) {
  using Names = icu::DateFormatSymbols;
  int32_t count = 0;
  // ICU numbers weekdays from 1 and leaves entry 0 unused; the offset makes Sunday the first name.
  // Months start at 0 and need none.
  const auto days = [&](auto width) { return symbols.getWeekdays(count, Names::STANDALONE, width) + UCAL_SUNDAY; };
  const auto months = [&](auto width) { return symbols.getMonths(count, Names::STANDALONE, width); };

  Locale named = locale;
  if (AssignAll(named.long_day_names, days(Names::WIDE)) &&
      AssignAll(named.short_day_names, days(Names::ABBREVIATED)) &&
      AssignAll(named.long_month_names, months(Names::WIDE)) &&
      AssignAll(named.short_month_names, months(Names::ABBREVIATED))) {
    locale = std::move(named);
  }
}

void ReadAmPm(const icu::DateFormatSymbols& symbols, UDateFormatHourCycle hours, Locale& locale) {
  std::array<std::string, 2> texts;
  int32_t count = 0;
  // With a 24-hour clock both texts stay empty and replace the defaults. With a 12-hour clock, one
  // text that does not fit leaves both defaults in place.
  const bool has_12_hours = hours == UDAT_HOUR_CYCLE_11 || hours == UDAT_HOUR_CYCLE_12;
  if (has_12_hours && !AssignAll(texts, symbols.getAmPmStrings(count))) return;
  locale.am_text = texts[UCAL_AM];
  locale.pm_text = texts[UCAL_PM];
}

// The pattern is one such as "d.M.y" or "HH:mm". Where words divide its fields, the separator stays as it is.
void AssignSeparator(std::string& separator, const icu::UnicodeString& pattern) {
  constexpr std::u16string_view kSeparators = u"/.-:";
  const std::u16string_view text(pattern.getBuffer(), static_cast<size_t>(pattern.length()));
  const size_t found = text.find_first_of(kSeparators);
  // Only one of the four ASCII characters above can be found, so the cast to char loses nothing.
  if (found != text.npos) separator = static_cast<char>(text[found]);
}

Locale::DateOrder DateOrderOf(const icu::UnicodeString& pattern) {
  const int32_t day = pattern.indexOf(u'd');
  // The year is tested first because the month precedes the day in year-first patterns too:
  // "y-MM-dd" has y at 0, M at 2 and d at 5. Without this test it would pass for MonthDayYear.
  if (pattern.indexOf(u'y') < day) return Locale::DateOrder::YearMonthDay;
  return pattern.indexOf(u'M') < day ? Locale::DateOrder::MonthDayYear : Locale::DateOrder::DayMonthYear;
}

void ReadCalendar(const icu::Locale& source, Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(source, status);
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(source, status));
  // Must come before the generator is used, which may be null after a failure; the calendar fields
  // then all keep their defaults.
  if (U_FAILURE(status)) return;

  ReadNames(symbols, locale);
  ReadAmPm(symbols, generator->getDefaultHourCycle(status), locale);
  // The skeleton names only the wanted fields; ICU answers with the locale's own order and
  // separators, such as "d.M.y" for German.
  const icu::UnicodeString date = generator->getBestPattern(u"yMd", status);
  locale.date_order = DateOrderOf(date);
  AssignSeparator(locale.date_separator, date);
  AssignSeparator(locale.time_separator, generator->getBestPattern(u"Hm", status));
}

void ReadLanguage(const icu::Locale& source, Locale& locale) {
  icu::UnicodeString name;
  Assign(locale.language, source.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::atomic<const Locale*> replacement = nullptr;

}  // namespace

Locale GetLocale() {
  // Returns a copy, so later changes to the replacement do not reach the caller. Without one, the
  // environment is read anew at every call.
  if (const Locale* replaced = replacement) return *replaced;
  Locale locale;
  if (const auto source = FindLocale("LC_MESSAGES")) ReadLanguage(*source, locale);
  if (const auto source = FindLocale("LC_NUMERIC")) ReadNumbers(*source, locale);
  if (const auto source = FindLocale("LC_MONETARY")) ReadMoney(*source, locale);
  if (const auto source = FindLocale("LC_TIME")) ReadCalendar(*source, locale);
  return locale;
}

// Stores only the pointer, so the object must live until it is replaced and no GetLocale is still
// copying it. Null returns to the environment's locale.
const Locale* SetLocale(const Locale* locale) { return replacement.exchange(locale); }

}  // namespace tq::os
