// The process's formatter, and the overloads that only choose a format or unwrap a value.

#include "utilkit/number_formatter.h"

#include <cmath>

#include "corekit/process_slot.h"
#include "utilkit/date.h"
#include "utilkit/date_time.h"
#include "utilkit/locale_settings.h"
#include "utilkit/time.h"
#include "utilkit/time_zone.h"

namespace {

// Both are filled by TQInitFormats and emptied by TQTermFormats. The settings' destructor reaches
// the two slots through the functions below.
TQProcessSlot<TQNumberFormatter> process_formatter;
TQProcessSlot<TQLocale> process_settings;

// Null means that there are no settings or that they gave no such format; the callers turn both
// into a Failure.
const TQFormat* OutputFormat(const TQLocale* settings, FormatKind kind) {
  return settings ? settings->GetOutputFormat(kind) : nullptr;
}

const TQFormat* InputFormat(const TQLocale* settings, FormatKind kind) {
  return settings ? settings->GetInputFormat(kind) : nullptr;
}

}  // namespace

TQNumberFormatter* TQGetNumberFormatter() { return process_formatter.Get(); }
void TQSetNumberFormatter(TQNumberFormatter* formatter) { process_formatter.Set(formatter); }

TQLocale* Get_pLocaleSettings() { return process_settings.Get(); }
void Set_pLocaleSettings(TQLocale* settings) { process_settings.Set(settings); }

// The formatter has to be in its slot before the settings are built, because their constructor
// looks it up and attaches itself to it. The other way round, that lookup would miss the new
// formatter.
TQSuccess TQInitFormats(bool restore_c_locale) {
  process_formatter.Reset(std::make_unique<TQNumberFormatter>());
  process_settings.Reset(std::make_unique<TQLocaleSettings>(restore_c_locale));
  return TQSuccess::Ok();
}

// The formatter points at the settings, so it goes first. The settings' destructor then has no
// formatter to hand over to other settings.
TQSuccess TQTermFormats() {
  process_formatter.Reset();
  process_settings.Reset();
  TQTimeZone::ReleaseAll();
  return TQSuccess::Ok();
}

// On Failure the argument keeps its value, so a caller can set it to null beforehand and test it
// alone, as the settings' destructor does.
TQSuccess TQNumberFormatter::GetCurrentLocale(TQLocale*& settings) const {
  if (settings_) settings = settings_;
  return TQSuccess::If(settings_ != nullptr);
}

// Picks the settings' date format and leaves the work to the overload that takes a format. Without
// one it fails before text is touched. The overloads below that take no format follow the same
// path, some after unwrapping a value.
TQSuccess TQNumberFormatter::DateToString(const TQVornDate& date, TQString& text) const {
  const TQFormat* format = OutputFormat(settings_, FormatKind::Date);
  return format ? DateToString(date, text, *format) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::DateToString(const TQDate& date, TQString& text, const TQFormat& format) const {
  return DateToString(date.GetValue(), text, format);
}

// Unwraps the value only; the overload for the plain value then chooses the format.
TQSuccess TQNumberFormatter::DateToString(const TQDate& date, TQString& text) const {
  return DateToString(date.GetValue(), text);
}

TQSuccess TQNumberFormatter::TimeToString(const TQVornTime& time, TQString& text, const TQTimeZone* zone) const {
  const TQFormat* format = OutputFormat(settings_, FormatKind::Time);
  return format ? TimeToString(time, text, *format, zone) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::TimeToString(const TQTime& time, TQString& text, const TQFormat& format,
                                          const TQTimeZone* zone) const {
  return TimeToString(time.GetValue(), text, format, zone);
}

TQSuccess TQNumberFormatter::TimeToString(const TQTime& time, TQString& text, const TQTimeZone* zone) const {
  return TimeToString(time.GetValue(), text, zone);
}

// DateTime is looked up as a kind of its own, not joined here from the Date and Time formats. The
// zone has no part in that choice and is handed on as it came, null included.
TQSuccess TQNumberFormatter::DateTimeToString(const TQVornDateTime& value, TQString& text,
                                              const TQTimeZone* zone) const {
  const TQFormat* format = OutputFormat(settings_, FormatKind::DateTime);
  return format ? DateTimeToString(value, text, *format, zone) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::DateTimeToString(const TQDateTime& value, TQString& text, const TQFormat& format,
                                              const TQTimeZone* zone) const {
  return DateTimeToString(value.GetValue(), text, format, zone);
}

TQSuccess TQNumberFormatter::DateTimeToString(const TQDateTime& value, TQString& text, const TQTimeZone* zone) const {
  return DateTimeToString(value.GetValue(), text, zone);
}

TQSuccess TQNumberFormatter::NumberToString(double value, TQString& text) const {
  const TQFormat* format = OutputFormat(settings_, FormatKind::Number);
  return format ? NumberToString(value, text, *format) : TQSuccess::Failure();
}

// Money is written as any number. The currency symbol appears where the format has an item for it,
// so nothing is added here.
TQSuccess TQNumberFormatter::MoneyToString(double value, TQString& text, const TQFormat& format) const {
  return NumberToString(value, text, format);
}

TQSuccess TQNumberFormatter::MoneyToString(double value, TQString& text) const {
  const TQFormat* format = OutputFormat(settings_, FormatKind::Currency);
  return format ? NumberToString(value, text, *format) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::StringToDate(const char* text, TQVornDate& date) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::Date);
  return format ? StringToDate(text, date, *format) : TQSuccess::Failure();
}

// GetValue gives the wrapped value itself, so parsing writes straight into the caller's date. The
// wrappers for StringToTime and StringToDateTime rely on the same.
TQSuccess TQNumberFormatter::StringToDate(const char* text, TQDate& date, const TQFormat& format) const {
  return StringToDate(text, date.GetValue(), format);
}

TQSuccess TQNumberFormatter::StringToDate(const char* text, TQDate& date) const {
  return StringToDate(text, date.GetValue());
}

TQSuccess TQNumberFormatter::StringToTime(const char* text, TQVornTime& time) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::Time);
  return format ? StringToTime(text, time, *format) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::StringToTime(const char* text, TQTime& time, const TQFormat& format) const {
  return StringToTime(text, time.GetValue(), format);
}

TQSuccess TQNumberFormatter::StringToTime(const char* text, TQTime& time) const {
  return StringToTime(text, time.GetValue());
}

TQSuccess TQNumberFormatter::StringToDateTime(const char* text, TQVornDateTime& value) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::DateTime);
  return format ? StringToDateTime(text, value, *format) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::StringToDateTime(const char* text, TQDateTime& value, const TQFormat& format) const {
  return StringToDateTime(text, value.GetValue(), format);
}

TQSuccess TQNumberFormatter::StringToDateTime(const char* text, TQDateTime& value) const {
  return StringToDateTime(text, value.GetValue());
}

TQSuccess TQNumberFormatter::StringToNumber(const char* text, double& value) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::Number);
  return format ? StringToNumber(text, value, *format) : TQSuccess::Failure();
}

// Reads a double first and then narrows it, so the text may have decimals. The caller's value is
// written only once the checks have passed.
TQSuccess TQNumberFormatter::StringToNumber(const char* text, int32_t& value, const TQFormat& format) const {
  double number = 0;
  if (!StringToNumber(text, number, format)) return TQSuccess::Failure();
  // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. Doing this before the range check lets
  // 2147483647.9 through as 2147483647.
  number = std::trunc(number);
  // Converting a double outside the range of int32_t is undefined, so 2147483648 has to fail here.
  if (number < INT32_MIN || number > INT32_MAX) return TQSuccess::Failure();
  value = static_cast<int32_t>(number);
  return TQSuccess::Ok();
}

// Goes through the int32_t overload above, so the same cutting and range check apply.
TQSuccess TQNumberFormatter::StringToNumber(const char* text, int32_t& value) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::Number);
  return format ? StringToNumber(text, value, *format) : TQSuccess::Failure();
}

TQSuccess TQNumberFormatter::StringToMoney(const char* text, double& value, const TQFormat& format) const {
  return StringToNumber(text, value, format);
}

// The currency format decides where a symbol may stand; reading itself is the same as for a plain
// number.
TQSuccess TQNumberFormatter::StringToMoney(const char* text, double& value) const {
  const TQFormat* format = InputFormat(settings_, FormatKind::Currency);
  return format ? StringToNumber(text, value, *format) : TQSuccess::Failure();
}
