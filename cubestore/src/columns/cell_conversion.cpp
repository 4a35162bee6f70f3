/*
 * Converts dates, times and date-times to and from text through the process's number formatter.
 * Parsing shares one helper, which fills a full object and copies its basic part into the caller's
 * cell.
 */
#include "columns/cell_conversion.h"

#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace tq {
namespace {

template <class Full, class Basic>
TQSuccess ParseWith(TQSuccess (TQNumberFormatter::*parse)(const char*, Full&) const, const TQString& text,
                    Basic& cell) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  if (!formatter) return TQSuccess::Failure();
  Full parsed;
  const TQSuccess status = (formatter->*parse)(text, parsed);
  // The cell is written only on success, so a text that fails to parse leaves the old content in
  // place, as Convert requires.
  if (status.IsSuccess()) cell = parsed;
  return status;
}

}  // namespace

TQSuccess Format(TQBasicVornDate date, TQString& text) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  return formatter ? formatter->DateToString(TQVornDate(date), text) : TQSuccess::Failure();
}

TQSuccess Format(TQBasicVornTime time, TQString& text) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  // The zone is looked up at each call, so the same time can give another text once the current
  // zone changes; date-times do not vary in this way.
  return formatter ? formatter->TimeToString(TQVornTime(time), text, TQTimeZone::GetCurrent()) : TQSuccess::Failure();
}

TQSuccess Format(TQBasicVornDateTime date_time, TQString& text) {
  const TQNumberFormatter* formatter = TQGetNumberFormatter();
  return formatter ? formatter->DateTimeToString(TQVornDateTime(date_time), text, TQTimeZone::GetGMT())
                   : TQSuccess::Failure();
}

TQSuccess Parse(const TQString& text, TQBasicVornDate& date) {
  return ParseWith<TQVornDate>(&TQNumberFormatter::StringToDate, text, date);
}

TQSuccess Parse(const TQString& text, TQBasicVornTime& time) {
  return ParseWith<TQVornTime>(&TQNumberFormatter::StringToTime, text, time);
}

TQSuccess Parse(const TQString& text, TQBasicVornDateTime& date_time) {
  return ParseWith<TQVornDateTime>(&TQNumberFormatter::StringToDateTime, text, date_time);
}

}  // namespace tq
