// A format pattern, a text to read by it, and then the bytes of a number, a day and a time to write by it.

#include "utilkit/format.h"

#include "harness/harness.h"
#include "utilkit/date.h"
#include "utilkit/date_time.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace tq::fuzz {
namespace {

// The pack is either empty or one format, so this body covers the calls with and without a format.
// Results are not tested: a date or time that could not be read is still written, as the failed
// call left it.
void Read(const TQNumberFormatter& formatter, const TQString& text, const auto&... format) {
  double number = 0;
  int32_t integer = 0;
  formatter.StringToNumber(text, number, format...);
  formatter.StringToNumber(text, integer, format...);
  formatter.StringToMoney(text, number, format...);

  TQString written;
  TQDate date;
  formatter.StringToDate(text, date, format...);
  formatter.DateToString(date, written, format...);
  TQTime time;
  formatter.StringToTime(text, time, format...);
  formatter.TimeToString(time, written, format..., TQTimeZone::GetCurrent());
  TQDateTime moment;
  formatter.StringToDateTime(text, moment, format...);
  formatter.DateTimeToString(moment, written, format..., TQTimeZone::GetCurrent());
}

// Takes 16 bytes in a fixed order: 8 for the number, 4 for the day and 4 for the time. The numbers
// are used as they come, so the day and time may be far outside what a calendar or clock allows.
void Write(const TQNumberFormatter& formatter, TQInArchive& values, const TQFormat& format) {
  TQString text;
  const auto number = values.ReadValue<double>();
  formatter.NumberToString(number, text, format);
  formatter.MoneyToString(number, text, format);

  const TQVornDate date(values.ReadValue<uint32_t>());
  formatter.DateToString(date, text, format);
  const TQVornTime time(values.ReadValue<uint32_t>());
  formatter.TimeToString(time, text, format, TQTimeZone::GetCurrent());
}

}  // namespace

void Run(std::string_view input) {
  const TQNumberFormatter& formatter = *TQGetNumberFormatter();
  // Not const, because the pattern that FormatToPattern makes from the compiled format is written
  // back into it.
  TQString pattern = TakeLine(input);
  const TQString text = TakeLine(input);

  TQFormat format;
  // The result is not tested, so a pattern that does not compile still leaves a format that the
  // calls below have to cope with.
  formatter.CompilePattern(pattern, format);
  formatter.NormalizeFormat(format);
  formatter.FormatToPattern(format, pattern);

  Read(formatter, text);
  Read(formatter, text, format);
  TQVornDateTime moment;
  // Done apart from Read, which passes no strict argument and reads no TQVornDateTime.
  formatter.StringToDateTime(text, moment, format, /*strict=*/true);
  // What is left after the two lines is binary, so newline bytes in it are part of the numbers.
  Source values(input);
  Write(formatter, values, format);
}

}  // namespace tq::fuzz
