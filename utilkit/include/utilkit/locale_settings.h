/*
 * Keeps one user's locale conventions in memory (separators, signs, currency, day and month names,
 * code patterns, format lists) and serves them through the TQLocale interface. TQNumberFormatter
 * works from a plain pointer to such settings, so an object has to outlive its use there. The
 * private loaders take a tq::os::Locale and the setters take single values; both change the same
 * fields. Many setters are plain stores, so a changed field does not by itself alter
 * code_patterns_ or the formats in formats_.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "corekit/array.h"
#include "corekit/string.h"
#include "utilkit/format.h"
#include "utilkit/locale.h"

namespace tq {
// The forward declaration is enough for the unique_ptr member below. The constructor and
// destructor need the full type, because both may have to destroy that member, so neither can be
// defined inline here.
class FormatTables;
namespace os {
// The private loaders take it by reference, so users of this header need no platform locale
// definition.
struct Locale;
}
}  // namespace tq

// The string resources that hold the code letters, in the order in which LoadCodeLetters takes them.
inline constexpr uint16_t kAmPmLettersId = 1021;
// The ids from here to 1027 run in the order day, month, year, hour, minute, second. A text that
// cannot be found comes back from TQLoadResourceString as an empty string, not as an error.
inline constexpr uint16_t kDayLetterId = 1022;
inline constexpr uint16_t kMonthLetterId = 1023;
inline constexpr uint16_t kYearLetterId = 1024;
inline constexpr uint16_t kHourLetterId = 1025;
inline constexpr uint16_t kMinuteLetterId = 1026;
inline constexpr uint16_t kSecondLetterId = 1027;

// The settings of the user's locale, with a default format for every kind.
class TQ_EXPORT TQLocaleSettings : public TQLocale {
 public:
  // The result is whatever TQLocale is current, which need not be a TQLocaleSettings, so a
  // downcast has to be checked.
  static TQLocale* GetGlobal() { return Get_pLocaleSettings(); }
  // Gives back the previous settings.
  static TQLocale* SetGlobal(TQLocale* settings);

  // New settings become the current ones of the process's formatter; when they are destroyed while still current, it
  // falls back to the process's settings. The C locale belongs to the host, and is left as it is either way.
  explicit TQLocaleSettings(bool restore_c_locale = true);
  // The formatter refers to settings by address, and formats_ has a single owner. Declaring the
  // copy operations as deleted also keeps the compiler from supplying moves, so an object stays
  // where it was built.
  TQLocaleSettings(const TQLocaleSettings&) = delete;
  TQLocaleSettings& operator=(const TQLocaleSettings&) = delete;
  ~TQLocaleSettings() override;

  void RebuildCodePatterns() override;
  // All seven parameters have the same type, so two swapped ids compile without a warning. Keep
  // the order of the constants above: am/pm first, then 1022 to 1027.
  TQSuccess LoadCodeLetters(uint16_t am_pm_id, uint16_t day_id, uint16_t month_id, uint16_t year_id, uint16_t hour_id,
                            uint16_t minute_id, uint16_t second_id) override;
  void GetDateLetters(TQString& letters) const override;
  void SetDateLetters(const TQString& letters) override;
  void GetTimeLetters(TQString& letters) const override;
  void SetTimeLetters(const TQString& letters) override;
  void GetAmPmLetters(TQString& letters) const override;
  void SetAmPmLetters(const TQString& letters) override;

  // The list is handed out as non-const, so a caller can change it directly, without going through
  // AddFormat or RemoveFormat. Entries of a TQArrayLPTQFirst may be null or repeated.
  TQArrayLPTQFirst* GetFormatList(FormatKind kind) override;
  // The method is const but the format it gives is not: changing that format changes it for others
  // who hold the same pointer.
  TQFormat* GetFormat(FormatKind kind, const TQString& pattern) const override;
  TQFormat* GetFormat(FormatKind kind, uint16_t index) const override;
  int32_t AddFormat(FormatKind kind, TQFormat* format) override;
  // A string literal selects this overload. A bare nullptr fits both AddFormat overloads equally
  // well and does not compile, so it needs a cast.
  int32_t AddFormat(FormatKind kind, const char* pattern) override;
  // A literal 0 is as good a match for the pointer overload as for this one, so RemoveFormat(kind,
  // 0) is ambiguous. Pass a uint16_t variable or a cast to remove the first entry.
  void RemoveFormat(FormatKind kind, uint16_t index) override;
  void RemoveFormat(FormatKind kind, TQFormat* format) override;
  void RemoveFormat(FormatKind kind, const TQString& pattern) override;

  // TQNumberFormatter reads with this format when its caller names none, and its operation fails
  // if the kind has no input format.
  TQFormat* GetInputFormat(FormatKind kind) const override;
  TQFormat* SetInputFormat(FormatKind kind, TQFormat* format) override;
  // The counterpart for writing: DateToString, NumberToString and the like use it when they are
  // given no format.
  TQFormat* GetOutputFormat(FormatKind kind) const override;
  TQFormat* SetOutputFormat(FormatKind kind, TQFormat* format) override;

  TQSuccess Update() override;
  // The pointer is to const, so patterns can be read through it but not replaced.
  const TQArrayTQString* GetCodePatterns() const override;
  DateOrder GetDateOrder() const override;

  // The inline text getters return references to the fields themselves. A later call of the
  // matching setter changes what the reference shows, and the reference ends with the object, so
  // copy a text that must last.
  const TQString& GetLanguageName() const override { return language_name_; }
  const TQString& GetThousandsSeparator() const override { return thousands_separator_; }
  const TQString& GetDecimalSeparator() const override { return decimal_separator_; }
  const TQString& GetListSeparator() const override { return list_separator_; }
  const TQString& GetGrouping() const override { return grouping_; }
  const TQString& GetIntCurrencySymbol() const override { return int_currency_symbol_; }
  const TQString& GetCurrencySymbol() const override { return currency_symbol_; }
  const TQString& GetMonDecimalSeparator() const override { return mon_decimal_separator_; }
  const TQString& GetMonThousandsSeparator() const override { return mon_thousands_separator_; }
  const TQString& GetMonGrouping() const override { return mon_grouping_; }
  const TQString& GetPositiveSign() const override { return positive_sign_; }
  const TQString& GetNegativeSign() const override { return negative_sign_; }
  uint8_t GetIntFracDigits() const override { return int_frac_digits_; }
  uint8_t GetFracDigits() const override { return frac_digits_; }
  bool GetPCsPrecedes() const override { return p_cs_precedes_; }
  bool GetPSepBySpace() const override { return p_sep_by_space_; }
  bool GetNCsPrecedes() const override { return n_cs_precedes_; }
  bool GetNSepBySpace() const override { return n_sep_by_space_; }
  SignPosition GetPSignPosn() const override { return p_sign_posn_; }
  SignPosition GetNSignPosn() const override { return n_sign_posn_; }
  // The index is unsigned: a day computed as -1 arrives as 65535, not as a negative number. The
  // table behind it has seven entries.
  const TQString& GetLongDayName(uint16_t day) const override;
  const TQString& GetShortDayName(uint16_t day) const override;
  // Takes a 16-bit index like the day names, but into a table of twelve.
  const TQString& GetLongMonthName(uint16_t month) const override;
  const TQString& GetShortMonthName(uint16_t month) const override;
  const TQString& GetAmText() const override { return am_text_; }
  const TQString& GetPmText() const override { return pm_text_; }
  uint16_t GetDigitMonthCount() const override { return digit_month_count_; }
  const TQString& GetTimeSeparator() const override { return time_separator_; }
  const TQString& GetDateSeparator() const override { return date_separator_; }
  const TQString& GetText1() const override { return text1_; }
  const TQString& GetText2() const override { return text2_; }
  double GetReal1() const override { return real1_; }
  double GetReal2() const override { return real2_; }

  // Setters with a body in this class assign their one field and do nothing else. Code patterns
  // and formats built earlier keep the old value.
  void SetLanguageName(const TQString& text) override { language_name_ = text; }
  void SetThousandsSeparator(const TQString& text) override;
  void SetDecimalSeparator(const TQString& text) override;
  void SetListSeparator(const TQString& text) override { list_separator_ = text; }
  void SetGrouping(const TQString& text) override { grouping_ = text; }
  void SetIntCurrencySymbol(const TQString& text) override { int_currency_symbol_ = text; }
  void SetCurrencySymbol(const TQString& text) override;
  void SetMonDecimalSeparator(const TQString& text) override { mon_decimal_separator_ = text; }
  void SetMonThousandsSeparator(const TQString& text) override { mon_thousands_separator_ = text; }
  void SetMonGrouping(const TQString& text) override { mon_grouping_ = text; }
  void SetPositiveSign(const TQString& text) override { positive_sign_ = text; }
  void SetNegativeSign(const TQString& text) override { negative_sign_ = text; }
  // The count is eight bits wide, so a larger argument is cut without an error: 256 is stored as
  // 0. No upper limit is applied here.
  void SetIntFracDigits(uint8_t digits) override { int_frac_digits_ = digits; }
  void SetFracDigits(uint8_t digits) override { frac_digits_ = digits; }
  void SetPCsPrecedes(bool precedes) override { p_cs_precedes_ = precedes; }
  void SetPSepBySpace(bool spaced) override { p_sep_by_space_ = spaced; }
  void SetNCsPrecedes(bool precedes) override { n_cs_precedes_ = precedes; }
  void SetNSepBySpace(bool spaced) override { n_sep_by_space_ = spaced; }
  void SetPSignPosn(SignPosition position) override { p_sign_posn_ = position; }
  void SetNSignPosn(SignPosition position) override { n_sign_posn_ = position; }
  void SetLongDayName(uint16_t day, const TQString& name) override;
  void SetShortDayName(uint16_t day, const TQString& name) override;
  void SetLongMonthName(uint16_t month, const TQString& name) override;
  void SetShortMonthName(uint16_t month, const TQString& name) override;
  void SetAmText(const TQString& text) override { am_text_ = text; }
  void SetPmText(const TQString& text) override { pm_text_ = text; }
  void SetDigitMonthCount(uint16_t count) override { digit_month_count_ = count; }
  void SetTimeSeparator(const TQString& text) override;
  void SetDateSeparator(const TQString& text) override;
  void SetText1(const TQString& text) override { text1_ = text; }
  void SetText2(const TQString& text) override { text2_ = text; }
  void SetReal1(double value) override { real1_ = value; }
  void SetReal2(double value) override { real2_ = value; }

 private:
  // The three loaders return nothing, so a caller cannot learn from the result that a value was
  // absent.
  void LoadNumbers(const tq::os::Locale& locale);
  void LoadMoney(const tq::os::Locale& locale);
  void LoadCalendar(const tq::os::Locale& locale);
  void AddCalendarFormats(const tq::os::Locale& locale);
  // Unlike AddCalendarFormats, it is given no locale. Whatever it needs from one must already be
  // in the object's fields, so load numbers and money first.
  void AddNumberFormats();
  // One pattern serves a run of kinds, given by its two ends. The run depends on the order of the
  // FormatKind enumerators: a kind inserted between the two ends becomes part of it.
  void AddDefaultFormat(FormatKind first, FormatKind last, const TQString& pattern);
  void SetPattern(FormatCode code, const TQString& text);
  const TQString& GetPattern(FormatCode code) const;
  // Four texts of one type: the decimal separator comes before the thousands separator, the
  // reverse of the order of the fields below, and a swap would still compile.
  void SetNumberPatterns(const TQString& sign, const TQString& decimal, const TQString& thousands,
                         const TQString& currency);

  TQString language_name_;
  TQString thousands_separator_;
  TQString decimal_separator_;
  TQString list_separator_;
  TQString grouping_;
  TQString int_currency_symbol_;
  TQString currency_symbol_;
  TQString mon_decimal_separator_;
  TQString mon_thousands_separator_;
  TQString mon_grouping_;
  TQString positive_sign_;
  TQString negative_sign_;
  uint8_t int_frac_digits_ = 0;
  uint8_t frac_digits_ = 0;
  bool p_cs_precedes_ = false;
  bool p_sep_by_space_ = false;
  bool n_cs_precedes_ = false;
  bool n_sep_by_space_ = false;
  SignPosition p_sign_posn_ = SignPosition::First;
  SignPosition n_sign_posn_ = SignPosition::First;
  // Valid positions are 0 to 6, and std::array does not check them in operator[], so an index from
  // outside must be tested before it is used here.
  std::array<TQString, 7> long_day_names_;
  std::array<TQString, 7> short_day_names_;
  // Valid positions are 0 to 11; a month numbered 12 would lie one past the end if it were used
  // unshifted.
  std::array<TQString, 12> long_month_names_;
  std::array<TQString, 12> short_month_names_;
  TQString am_text_;
  TQString pm_text_;
  uint16_t digit_month_count_ = 0;
  TQString time_separator_;
  TQString date_separator_;
  TQString text1_;
  TQString text2_;
  double real1_ = 1.0;
  double real2_ = 1.0;
  TQArrayTQString code_patterns_;
  // Being the last member, it is destroyed first, while the texts and patterns above still exist.
  // Keep it last if the tables' destruction should be able to rely on them.
  std::unique_ptr<tq::FormatTables> formats_;
};
