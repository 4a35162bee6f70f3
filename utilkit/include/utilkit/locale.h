#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQArrayLPTQFirst;
class TQArrayTQString;
class TQFormat;
class TQString;

// What a format is for. The numbered kinds are variants that start out like the first of their group.
enum class FormatKind : int32_t {
  Date,
  Date2,
  Date3,
  Date4,
  Time,
  Time2,
  Time3,
  Time4,
  DateTime,
  DateTime2,
  DateTime3,
  DateTime4,
  Number,
  Integer,
  BracketedInteger,
  Currency,
  Currency2,
  NegativeCurrency,
};
inline constexpr int32_t kFormatKindCount = 18;

// Two bits: 1 when the month comes before the day, 2 when the year comes before the month.
enum class DateOrder : int32_t { DayMonthYear, MonthDayYear, YearDayMonth, YearMonthDay };

enum class SignPosition : uint8_t { Parentheses, First, Last };

// International settings: all that formatting and reading need to know about the user's language. Texts that are
// handed out by reference live as long as the settings do. Nothing here takes a lock.
class TQ_EXPORT TQLocale : public TQFirst {
 public:
  // Sets all code patterns from the separators and signs, and from the default letters: "d", "m", "y", "h", "m", "s"
  // and "am/pm". Letters that were loaded or set before are lost.
  virtual void RebuildCodePatterns() = 0;
  // Takes the letters from string resources; one that is missing leaves its patterns alone. Always succeeds.
  virtual TQSuccess LoadCodeLetters(uint16_t am_pm_id, uint16_t day_id, uint16_t month_id, uint16_t year_id,
                                    uint16_t hour_id, uint16_t minute_id, uint16_t second_id) = 0;
  // Three letters: day, month and year; hour, minute and second. A shorter text changes only the letters that it has.
  virtual void GetDateLetters(TQString& letters) const = 0;
  virtual void SetDateLetters(const TQString& letters) = 0;
  virtual void GetTimeLetters(TQString& letters) const = 0;
  virtual void SetTimeLetters(const TQString& letters) = 0;
  virtual void GetAmPmLetters(TQString& letters) const = 0;
  // Keeps the first character alone.
  virtual void SetAmPmLetters(const TQString& letters) = 0;

  // The known formats of a kind. The list owns them.
  virtual TQArrayLPTQFirst* GetFormatList(FormatKind kind) = 0;
  // The last one with this pattern text, whatever its case, or null.
  virtual TQFormat* GetFormat(FormatKind kind, const TQString& pattern) const = 0;
  // Null past the end of the list.
  virtual TQFormat* GetFormat(FormatKind kind, uint16_t index) const = 0;
  // Takes the format over, and gives its index.
  virtual int32_t AddFormat(FormatKind kind, TQFormat* format) = 0;
  // Compiles the pattern with the process's formatter, and normalizes it when the kind is a date or a time.
  virtual int32_t AddFormat(FormatKind kind, const char* pattern) = 0;
  // These delete what they remove. A kind that had it as its input or output format is left with none.
  virtual void RemoveFormat(FormatKind kind, uint16_t index) = 0;
  virtual void RemoveFormat(FormatKind kind, TQFormat* format) = 0;
  virtual void RemoveFormat(FormatKind kind, const TQString& pattern) = 0;

  // The formats that read and write a kind by default; they may be null. The setters take nothing over, and give back
  // the previous format.
  virtual TQFormat* GetInputFormat(FormatKind kind) const = 0;
  virtual TQFormat* SetInputFormat(FormatKind kind, TQFormat* format) = 0;
  virtual TQFormat* GetOutputFormat(FormatKind kind) const = 0;
  virtual TQFormat* SetOutputFormat(FormatKind kind, TQFormat* format) = 0;

  // For settings that follow a source which can change.
  virtual TQSuccess Update() = 0;
  // How a pattern spells each item: one text for every FormatCode.
  virtual const TQArrayTQString* GetCodePatterns() const = 0;
  // As the input format for dates has it.
  virtual DateOrder GetDateOrder() const = 0;

  // In English: "German".
  virtual const TQString& GetLanguageName() const = 0;
  virtual const TQString& GetThousandsSeparator() const = 0;
  virtual const TQString& GetDecimalSeparator() const = 0;
  virtual const TQString& GetListSeparator() const = 0;
  // One digit for each size of group, from the decimal separator leftwards; the last one repeats.
  virtual const TQString& GetGrouping() const = 0;
  // "Int" stands for international, "Mon" for monetary.
  virtual const TQString& GetIntCurrencySymbol() const = 0;
  virtual const TQString& GetCurrencySymbol() const = 0;
  virtual const TQString& GetMonDecimalSeparator() const = 0;
  virtual const TQString& GetMonThousandsSeparator() const = 0;
  virtual const TQString& GetMonGrouping() const = 0;
  virtual const TQString& GetPositiveSign() const = 0;
  virtual const TQString& GetNegativeSign() const = 0;
  virtual uint8_t GetIntFracDigits() const = 0;
  virtual uint8_t GetFracDigits() const = 0;
  // Where the currency symbol and the sign stand in a positive (P) and in a negative (N) amount.
  virtual bool GetPCsPrecedes() const = 0;
  virtual bool GetPSepBySpace() const = 0;
  virtual bool GetNCsPrecedes() const = 0;
  virtual bool GetNSepBySpace() const = 0;
  virtual SignPosition GetPSignPosn() const = 0;
  virtual SignPosition GetNSignPosn() const = 0;
  // Days count from 1, Sunday, and months from 1, January. Any other index has an empty name.
  virtual const TQString& GetLongDayName(uint16_t day) const = 0;
  virtual const TQString& GetShortDayName(uint16_t day) const = 0;
  virtual const TQString& GetLongMonthName(uint16_t month) const = 0;
  virtual const TQString& GetShortMonthName(uint16_t month) const = 0;
  virtual const TQString& GetAmText() const = 0;
  virtual const TQString& GetPmText() const = 0;
  // How many of the 24 month names held a digit when the locale was read.
  virtual uint16_t GetDigitMonthCount() const = 0;
  virtual const TQString& GetTimeSeparator() const = 0;
  virtual const TQString& GetDateSeparator() const = 0;
  // For the host's own use.
  virtual const TQString& GetText1() const = 0;
  virtual const TQString& GetText2() const = 0;
  virtual double GetReal1() const = 0;
  virtual double GetReal2() const = 0;

  // The thousands, decimal, time and date separators and the currency symbol become code patterns at once; the
  // negative sign at the next RebuildCodePatterns.
  virtual void SetLanguageName(const TQString& text) = 0;
  virtual void SetThousandsSeparator(const TQString& text) = 0;
  virtual void SetDecimalSeparator(const TQString& text) = 0;
  virtual void SetListSeparator(const TQString& text) = 0;
  virtual void SetGrouping(const TQString& text) = 0;
  virtual void SetIntCurrencySymbol(const TQString& text) = 0;
  virtual void SetCurrencySymbol(const TQString& text) = 0;
  virtual void SetMonDecimalSeparator(const TQString& text) = 0;
  virtual void SetMonThousandsSeparator(const TQString& text) = 0;
  virtual void SetMonGrouping(const TQString& text) = 0;
  virtual void SetPositiveSign(const TQString& text) = 0;
  virtual void SetNegativeSign(const TQString& text) = 0;
  virtual void SetIntFracDigits(uint8_t digits) = 0;
  virtual void SetFracDigits(uint8_t digits) = 0;
  virtual void SetPCsPrecedes(bool precedes) = 0;
  virtual void SetPSepBySpace(bool spaced) = 0;
  virtual void SetNCsPrecedes(bool precedes) = 0;
  virtual void SetNSepBySpace(bool spaced) = 0;
  virtual void SetPSignPosn(SignPosition position) = 0;
  virtual void SetNSignPosn(SignPosition position) = 0;
  virtual void SetLongDayName(uint16_t day, const TQString& name) = 0;
  virtual void SetShortDayName(uint16_t day, const TQString& name) = 0;
  virtual void SetLongMonthName(uint16_t month, const TQString& name) = 0;
  virtual void SetShortMonthName(uint16_t month, const TQString& name) = 0;
  virtual void SetAmText(const TQString& text) = 0;
  virtual void SetPmText(const TQString& text) = 0;
  virtual void SetDigitMonthCount(uint16_t count) = 0;
  virtual void SetTimeSeparator(const TQString& text) = 0;
  virtual void SetDateSeparator(const TQString& text) = 0;
  virtual void SetText1(const TQString& text) = 0;
  virtual void SetText2(const TQString& text) = 0;
  virtual void SetReal1(double value) = 0;
  virtual void SetReal2(double value) = 0;
};

// The process's settings: null until the formats are initialised. Setting them deletes nothing.
TQ_EXPORT TQLocale* Get_pLocaleSettings();
TQ_EXPORT void Set_pLocaleSettings(TQLocale* settings);
