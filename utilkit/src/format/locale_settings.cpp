// The settings' life, and the fields that come from the user's locale.

#include "utilkit/locale_settings.h"

#include <algorithm>
#include <span>
#include <string>

#include "format/format_tables.h"
#include "format/scanner.h"
#include "os/locale.h"
#include "utilkit/number_formatter.h"

using tq::os::Locale;

namespace {

TQString TextOr(const std::string& text, const char* fallback) { return text.empty() ? fallback : text.c_str(); }

// The size becomes a one-character text: 3 gives "3". It has to be a single digit, as 10 would
// give ":".
TQString GroupingOf(const tq::os::NumberSeparators& separators) {
  return {static_cast<char>('0' + separators.group_size), 1};
}

SignPosition SignPositionOf(Locale::NegativeAmount amount) {
  if (amount == Locale::NegativeAmount::Parentheses) return SignPosition::Parentheses;
  return amount == Locale::NegativeAmount::SignFirst ? SignPosition::First : SignPosition::Last;
}

// A name counts once however many digits it has: "M12" adds one, "May" none.
uint16_t CountWithDigits(std::span<const std::string> names) {
  return static_cast<uint16_t>(std::ranges::count_if(
      names, [](const std::string& name) { return name.find_first_of(tq::Scanner::kDigits) != name.npos; }));
}

// Names are numbered from 1, so 1 reads names[0]. Zero or a number past the end gives an empty
// string, which is static because a reference to it is returned.
const TQString& GetName(std::span<const TQString> names, uint16_t index) {
  static constinit const TQString none;
  return index >= 1 && index <= names.size() ? names[index - 1] : none;
}

void SetName(std::span<TQString> names, uint16_t index, const TQString& name) {
  if (index >= 1 && index <= names.size()) names[index - 1] = name;
}

}  // namespace

// The old settings are read before the slot changes and handed back, so that a caller can put them
// back later.
TQLocale* TQLocaleSettings::SetGlobal(TQLocale* settings) {
  TQLocale* previous = Get_pLocaleSettings();
  Set_pLocaleSettings(settings);
  return previous;
}

// The order matters: RebuildCodePatterns copies separators, sign and currency symbol out of the
// fields, so the locale is loaded first, and it writes into code_patterns_, so the array gets its
// size before that.
TQLocaleSettings::TQLocaleSettings(bool) : formats_(std::make_unique<tq::FormatTables>()) {
  const Locale locale = tq::os::GetLocale();
  language_name_ = locale.language == "Spanish" ? "spanish" : locale.language;
  LoadNumbers(locale);
  LoadMoney(locale);
  LoadCalendar(locale);

  code_patterns_.SetSize(kFormatCodeCount);
  if (TQNumberFormatter* formatter = TQGetNumberFormatter()) formatter->SetCurrentLocale(this);
  AddCalendarFormats(locale);
  AddNumberFormats();
  TQLocaleSettings::RebuildCodePatterns();
}

// Leaves no pointer to this object behind in the process slot or the formatter.
TQLocaleSettings::~TQLocaleSettings() {
  if (Get_pLocaleSettings() == this) Set_pLocaleSettings(nullptr);
  TQNumberFormatter* formatter = TQGetNumberFormatter();
  TQLocale* current = nullptr;
  if (formatter) formatter->GetCurrentLocale(current);
  // The slot was cleared above if it held this object, so the formatter gets either other settings
  // or null. The test also fails when there is no formatter, because current is then still null.
  if (current == this) formatter->SetCurrentLocale(Get_pLocaleSettings());
}

// Empty locale texts get defaults here: with no separators given, the decimal one is "." and the
// thousands one a space.
void TQLocaleSettings::LoadNumbers(const Locale& locale) {
  decimal_separator_ = TextOr(locale.number.decimal, ".");
  thousands_separator_ = TextOr(locale.number.thousands, " ");
  grouping_ = GroupingOf(locale.number);
  list_separator_ = TextOr(locale.list_separator, ",");
  positive_sign_ = TextOr(locale.positive_sign, "+");
  negative_sign_ = TextOr(locale.negative_sign, "-");
  // Those of plain numbers, for money too.
  int_frac_digits_ = frac_digits_ = locale.fraction_digits;
}

void TQLocaleSettings::LoadMoney(const Locale& locale) {
  int_currency_symbol_ = TextOr(locale.currency_code, "$");
  currency_symbol_ = TextOr(locale.currency_symbol, "$");
  mon_decimal_separator_ = TextOr(locale.money.decimal, ".");
  mon_thousands_separator_ = TextOr(locale.money.thousands, " ");
  mon_grouping_ = GroupingOf(locale.money);
  p_cs_precedes_ = locale.positive_layout.symbol_first;
  p_sep_by_space_ = locale.positive_layout.spaced;
  n_cs_precedes_ = locale.negative_layout.symbol_first;
  n_sep_by_space_ = locale.negative_layout.spaced;
  // Both amounts take their sign position from the negative one, whereas symbol order and spacing
  // are read for each.
  p_sign_posn_ = n_sign_posn_ = SignPositionOf(locale.negative_amount);
}

// std::copy checks no bounds, so the member arrays must be at least as long as the locale's lists.
void TQLocaleSettings::LoadCalendar(const Locale& locale) {
  std::copy(locale.long_day_names.begin(), locale.long_day_names.end(), long_day_names_.begin());
  std::copy(locale.short_day_names.begin(), locale.short_day_names.end(), short_day_names_.begin());
  std::copy(locale.long_month_names.begin(), locale.long_month_names.end(), long_month_names_.begin());
  std::copy(locale.short_month_names.begin(), locale.short_month_names.end(), short_month_names_.begin());
  // Long and short names are added up, so twelve months written with digits in both lists give 24.
  digit_month_count_ = CountWithDigits(locale.long_month_names) + CountWithDigits(locale.short_month_names);

  // The defaults come in as a pair. A locale with only one of the texts keeps the other empty
  // instead of mixing in an English one.
  const bool has_am_pm = !locale.am_text.empty() || !locale.pm_text.empty();
  am_text_ = has_am_pm ? locale.am_text : "AM";
  pm_text_ = has_am_pm ? locale.pm_text : "PM";
  time_separator_ = TextOr(locale.time_separator, ":");
  date_separator_ = TextOr(locale.date_separator, "/");
}

TQSuccess TQLocaleSettings::Update() { return TQSuccess::Ok(); }

const TQString& TQLocaleSettings::GetLongDayName(uint16_t day) const { return GetName(long_day_names_, day); }
const TQString& TQLocaleSettings::GetShortDayName(uint16_t day) const { return GetName(short_day_names_, day); }
const TQString& TQLocaleSettings::GetLongMonthName(uint16_t month) const { return GetName(long_month_names_, month); }
const TQString& TQLocaleSettings::GetShortMonthName(uint16_t month) const { return GetName(short_month_names_, month); }

void TQLocaleSettings::SetLongDayName(uint16_t day, const TQString& name) { SetName(long_day_names_, day, name); }
void TQLocaleSettings::SetShortDayName(uint16_t day, const TQString& name) { SetName(short_day_names_, day, name); }
void TQLocaleSettings::SetLongMonthName(uint16_t month, const TQString& name) {
  SetName(long_month_names_, month, name);
}
void TQLocaleSettings::SetShortMonthName(uint16_t month, const TQString& name) {
  SetName(short_month_names_, month, name);
}
