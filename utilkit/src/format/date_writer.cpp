/*
 * Writes dates and times as text. The three ToString methods go through Render, which turns the
 * value into a std::tm and passes it to RenderItems; that walks the format and lets a DateWriter
 * add literal text and items in turn. RenderItem does the same for a single item. The writer
 * collects the text on its own and hands it over in Finish, so the output string is assigned once,
 * at the end.
 */
#include <string>

#include "format/codes.h"
#include "format/date_fields.h"
#include "format/item_cursor.h"
#include "format/letters.h"
#include "time/calendar.h"
#include "utilkit/number_formatter.h"
#include "utilkit/vorn_date_time.h"

namespace tq {
namespace {

constexpr size_t kMaxTextLength = 255;

class DateWriter {
 public:
  DateWriter(const TQLocale& settings, const std::tm& moment) : settings_(settings), moment_(moment) {}

  // Every addition passes through here, so the text never exceeds the limit and the subtraction
  // cannot wrap. With 250 characters held, a piece of 10 is cut to 5.
  void AppendText(std::string_view text) { text_ += text.substr(0, kMaxTextLength - text_.size()); }

  void AppendItem(const TQTimeFmt& item) {
    using enum FormatCode;
    const FormatCode code = item.GetCode();
    switch (code) {
      case AmPm:
        return AppendStyled(moment_.tm_hour < kNoon ? settings_.GetAmText() : settings_.GetPmText(), item);
      case LongMonthName:
      case ShortMonthName:
        return AppendName(moment_.tm_mon, kMonthsPerYear, item);
      case LongDayName:
      case ShortDayName:
        return AppendName(moment_.tm_wday, kDaysPerWeek, item);
      case PaddedHour24:
      case Hour24:
        return AppendField(moment_.tm_hour, code == PaddedHour24);
      case PaddedHour12:
      case Hour12:
        return AppendField(GetHourOf12(), code == PaddedHour12);
      case PaddedMonth:
      case Month:
        // std::tm counts months from 0; widening first keeps the addition from overflowing.
        return AppendField(int64_t{moment_.tm_mon} + 1, code == PaddedMonth);
      case PaddedMinute:
      case Minute:
        return AppendField(moment_.tm_min, code == PaddedMinute);
      case PaddedSecond:
      case Second:
        return AppendField(moment_.tm_sec, code == PaddedSecond);
      case PaddedDay:
      case Day:
        return AppendField(moment_.tm_mday, code == PaddedDay);
      case LongYear:
        return AppendNumber(GetYear(), kLongYearWidth);
      case ShortYear:
        // The year 2005 leaves 5, which the width turns into 05.
        return AppendNumber(GetYear() % kYearsPerCentury, kPaddedWidth);
      default:
        // Separators and other items without a field are written as the settings spell them.
        return AppendText(CodePatterns(settings_)[code]);
    }
  }

  uint16_t Finish(TQString& text) const {
    text = text_;
    return text.GetLength();
  }

 private:
  int64_t GetYear() const { return int64_t{moment_.tm_year} + kTmBaseYear; }
  // Hours 0 and 12 both give 12, and 22 gives 10. A negative hour passes through, and AppendNumber
  // then drops it.
  int GetHourOf12() const {
    return moment_.tm_hour == 0 ? kNoon : moment_.tm_hour > kNoon ? moment_.tm_hour - kNoon : moment_.tm_hour;
  }

  void AppendStyled(const TQString& text, const TQTimeFmt& item) {
    AppendText(ApplyCase(text.View(), item.GetStyle()).View());
  }

  // The index counts from 0 as in std::tm, while GetName counts from 1. An index outside the range
  // writes nothing.
  void AppendName(int index, int count, const TQTimeFmt& item) {
    if (index >= 0 && index < count) {
      AppendStyled(GetName(settings_, item.GetCode(), static_cast<uint16_t>(index + 1)), item);
    }
  }

  void AppendField(int64_t value, bool padded) { AppendNumber(value, padded ? kPaddedWidth : 1); }

  // The width is a minimum: 5 with width 2 gives 05, while 123 stays whole.
  void AppendNumber(int64_t value, size_t width) {
    if (value < 0) return;  // a cleared field
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    AppendText(digits);
  }

  const TQLocale& settings_;
  // Held by reference, like the settings, so both must outlive the writer.
  const std::tm& moment_;
  std::string text_;
};

// The zone is that of a time, and absent for a date.
TQSuccess Render(const TQNumberFormatter& formatter, const auto& value, TQString& text, const TQFormat& format,
                 auto... zone) {
  // Without settings the text stays as it was; a value that is not valid gives an empty text and
  // still succeeds.
  if (TQLocale* settings = nullptr; !formatter.GetCurrentLocale(settings)) return TQSuccess::Failure();
  if (value.IsValid()) {
    std::tm moment{};
    value.FillTm(moment, zone...);
    // The zone went into FillTm, so the moment is passed on without one.
    formatter.RenderItems(text, format.GetLiteralText(), format.GetItems(), moment, nullptr);
  } else {
    text.Empty();
  }
  return TQSuccess::Ok();
}

}  // namespace
}  // namespace tq

TQSuccess TQNumberFormatter::DateToString(const TQVornDate& date, TQString& text, const TQFormat& format) const {
  return tq::Render(*this, date, text, format);
}

TQSuccess TQNumberFormatter::TimeToString(const TQVornTime& time, TQString& text, const TQFormat& format,
                                          const TQTimeZone* zone) const {
  return tq::Render(*this, time, text, format, zone);
}

TQSuccess TQNumberFormatter::DateTimeToString(const TQVornDateTime& value, TQString& text, const TQFormat& format,
                                              const TQTimeZone* zone) const {
  return tq::Render(*this, value, text, format, zone);
}

uint16_t TQNumberFormatter::RenderItems(TQString& text, const TQString& literal, const TQListLPTQFirst* items,
                                        const std::tm& moment, const TQTimeZone*) const {
  // Without settings the text is left alone and the length returned is 0.
  if (!settings_) return 0;
  tq::DateWriter writer(*settings_, moment);
  tq::ItemCursor cursor(items, literal.View());
  while (const TQTimeFmt* item = cursor.Next()) {
    writer.AppendText(cursor.GetTextBefore());
    writer.AppendItem(*item);
  }
  writer.AppendText(cursor.GetRest());
  return writer.Finish(text);
}

uint16_t TQNumberFormatter::RenderItem(TQString& text, const TQTimeFmt& item, const std::tm& moment,
                                       const TQTimeZone*) const {
  if (!settings_) return 0;
  tq::DateWriter writer(*settings_, moment);
  writer.AppendItem(item);
  return writer.Finish(text);
}
