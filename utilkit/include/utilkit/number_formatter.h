#pragma once

#include <cstdint>
#include <ctime>

#include "corekit/first.h"

class TQDate;
class TQDateTime;
class TQFormat;
class TQListLPTQFirst;
class TQLocale;
class TQString;
class TQTime;
class TQTimeFmt;
class TQTimeZone;
class TQVornDate;
class TQVornDateTime;
class TQVornTime;

// Writes dates, times and numbers as text and reads them back, by a format and the current settings.
//
// Without settings every operation fails, or counts no characters, and leaves its output alone. The overloads without
// a format use the settings' output or input format of the kind, and fail when there is none.
class TQ_EXPORT TQNumberFormatter : public TQFirst {
 public:
  // The settings are not taken over.
  void SetCurrentLocale(TQLocale* settings) { settings_ = settings; }
  TQSuccess GetCurrentLocale(TQLocale*& settings) const;

  // Items are found whatever their case, and a backslash makes the next character literal. Afterwards the pattern
  // holds the format's literal text.
  void CompilePattern(TQString& pattern, TQFormat& format) const;
  // Turns a month that follows an hour into a minute, and an hour that am/pm follows into a 12-hour one. Gives the
  // code of the last item, or 0. Needs no settings.
  int32_t NormalizeFormat(TQFormat& format) const;
  // The pattern that compiles back to the format, and its length.
  uint16_t FormatToPattern(const TQFormat& format, TQString& pattern) const;

  // The text is cut at 255 characters, and is empty for a date that is not set.
  TQSuccess DateToString(const TQVornDate& date, TQString& text, const TQFormat& format) const;
  TQSuccess DateToString(const TQVornDate& date, TQString& text) const;
  TQSuccess DateToString(const TQDate& date, TQString& text, const TQFormat& format) const;
  TQSuccess DateToString(const TQDate& date, TQString& text) const;
  TQSuccess TimeToString(const TQVornTime& time, TQString& text, const TQFormat& format, const TQTimeZone* zone) const;
  TQSuccess TimeToString(const TQVornTime& time, TQString& text, const TQTimeZone* zone) const;
  TQSuccess TimeToString(const TQTime& time, TQString& text, const TQFormat& format, const TQTimeZone* zone) const;
  TQSuccess TimeToString(const TQTime& time, TQString& text, const TQTimeZone* zone) const;
  TQSuccess DateTimeToString(const TQVornDateTime& value, TQString& text, const TQFormat& format,
                             const TQTimeZone* zone) const;
  TQSuccess DateTimeToString(const TQVornDateTime& value, TQString& text, const TQTimeZone* zone) const;
  TQSuccess DateTimeToString(const TQDateTime& value, TQString& text, const TQFormat& format,
                             const TQTimeZone* zone) const;
  TQSuccess DateTimeToString(const TQDateTime& value, TQString& text, const TQTimeZone* zone) const;

  // Both replace the text and give its length. The moment is local already: no item shows the zone.
  uint16_t RenderItems(TQString& text, const TQString& literal, const TQListLPTQFirst* items, const std::tm& moment,
                       const TQTimeZone* zone) const;
  uint16_t RenderItem(TQString& text, const TQTimeFmt& item, const std::tm& moment, const TQTimeZone* zone) const;

  // Halves are rounded away from zero; a "#" after the point shows every digit instead. From 1e16 on the format is
  // ignored. Fails for a value that is not finite. Every 32-bit integer is a double, so these serve them too.
  TQSuccess NumberToString(double value, TQString& text, const TQFormat& format) const;
  TQSuccess NumberToString(double value, TQString& text) const;
  TQSuccess MoneyToString(double value, TQString& text, const TQFormat& format) const;
  TQSuccess MoneyToString(double value, TQString& text) const;

  // The readers are lenient: literal text is skipped by its length, a name is looked for anywhere in what is left of
  // the text, and the text may end early, which leaves the first day, this year and midnight. A failure leaves the
  // target alone.
  TQSuccess StringToDate(const char* text, TQVornDate& date, const TQFormat& format) const;
  TQSuccess StringToDate(const char* text, TQVornDate& date) const;
  TQSuccess StringToDate(const char* text, TQDate& date, const TQFormat& format) const;
  TQSuccess StringToDate(const char* text, TQDate& date) const;
  // That time today, in the current zone.
  TQSuccess StringToTime(const char* text, TQVornTime& time, const TQFormat& format) const;
  TQSuccess StringToTime(const char* text, TQVornTime& time) const;
  TQSuccess StringToTime(const char* text, TQTime& time, const TQFormat& format) const;
  TQSuccess StringToTime(const char* text, TQTime& time) const;
  // In GMT. A strict reading wants literal text to match, and fails when text is left over, though by then it has
  // stored the value.
  TQSuccess StringToDateTime(const char* text, TQVornDateTime& value, const TQFormat& format,
                             bool strict = false) const;
  TQSuccess StringToDateTime(const char* text, TQVornDateTime& value) const;
  TQSuccess StringToDateTime(const char* text, TQDateTime& value, const TQFormat& format) const;
  TQSuccess StringToDateTime(const char* text, TQDateTime& value) const;

  // Text that is no number reads as 0. Only a number that the target cannot hold fails; an integer drops the fraction.
  TQSuccess StringToNumber(const char* text, double& value, const TQFormat& format) const;
  TQSuccess StringToNumber(const char* text, double& value) const;
  TQSuccess StringToNumber(const char* text, int32_t& value, const TQFormat& format) const;
  TQSuccess StringToNumber(const char* text, int32_t& value) const;
  TQSuccess StringToMoney(const char* text, double& value, const TQFormat& format) const;
  TQSuccess StringToMoney(const char* text, double& value) const;

  // These write backwards: the text ends just before the position, which is moved to its first character. They give
  // its length, and the caller provides the room. The first two also put a NUL at the position that they were given.
  uint16_t WriteULong(char*& position, uint32_t value) const;
  uint16_t WriteLong(char*& position, int32_t value) const;
  // With force_point, the decimal separator is written even when there are no decimals.
  uint16_t WriteFixed(char*& position, double value, uint16_t decimals, bool force_point,
                      const TQString& decimal_separator, const TQString& thousands_separator,
                      const TQString& grouping) const;
  // The layout has four characters: "m" for amount / divisor, "$" for the currency, "-" for the sign, " " for a space
  // when one is asked for, and "(" for itself. A "(" in first place is closed at the end.
  uint16_t WriteMoney(char*& position, double amount, const TQString& currency, const TQString& layout,
                      const TQString& sign, bool space, uint16_t decimals, double divisor) const;

 private:
  TQLocale* settings_ = nullptr;
};

// The process's formatter: null until the formats are initialised. Setting it deletes nothing.
TQ_EXPORT TQNumberFormatter* TQGetNumberFormatter();
TQ_EXPORT void TQSetNumberFormatter(TQNumberFormatter* formatter);

// For hosts: creates the process's formatter and its settings, and deletes them again together with the time zones.
TQ_EXPORT TQSuccess TQInitFormats(bool restore_c_locale = true);
TQ_EXPORT TQSuccess TQTermFormats();
