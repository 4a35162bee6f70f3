/*
 * Stores a database's values in a column that starts with the type declared for it and is widened
 * when a value does not fit. Numbers come as texts and go from Long to Double to String, dates
 * from Date to DateTime. Widening reads back the cells stored so far, makes a new column and
 * refills it through AddCell, which new values take too. AddCell counts the rows itself, so values
 * must come in row order, with a call of AddNull for each NULL.
 */
#include "cell_writer.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "utilkit/time_zone.h"
#include "utilkit/vorn_date_time.h"

namespace tq::providers {
namespace {

// The store shows a double with 15 digits.
constexpr double kFirstInexactInteger = 1e15;
constexpr size_t kDigitsShown = 15;
constexpr int32_t kNullCode = 0;

ColumnType ChooseType(SqlDataType type, uint32_t size, int16_t scale) {
  switch (type) {
    case SqlDataType::Bit:
    case SqlDataType::TinyInt:
    case SqlDataType::SmallInt:
    case SqlDataType::Integer:
    case SqlDataType::BigInt:
      return ColumnType::Long;
    case SqlDataType::Numeric:
    case SqlDataType::Decimal:
      // A scale of 0 counts only beside a known size: size 10 with scale 0 starts as Long, size 0
      // with scale 0 as Double. Either is just a start, since Add widens the column when a text
      // does not fit.
      return size != 0 && scale == 0 ? ColumnType::Long : ColumnType::Double;
    case SqlDataType::Float:
    case SqlDataType::Real:
    case SqlDataType::Double:
      return ColumnType::Double;
    case SqlDataType::Date:
      return ColumnType::Date;
    case SqlDataType::Time:
      return ColumnType::Time;
    case SqlDataType::Timestamp:
      return ColumnType::DateTime;
    default:
      return ColumnType::String;
  }
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must take up the whole text. Read as an int32_t, "12.5" stops at the point and
  // "3000000000" is out of range, so both give nullopt, as does an empty text.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// A decimal's value is its text, which a double holds only as far as the digits that the store shows.
bool ExceedsShownDigits(std::string_view decimal) {
  // Counts the digits from the first to the last that is not 0, without the point and the
  // exponent. "0.00120" leaves "12", which is 2 digits; "1234567890.123456" has 16, one more than
  // is shown.
  const std::string_view mantissa = decimal.substr(0, decimal.find_first_of("eE"));
  const size_t first = mantissa.find_first_of("123456789");
  if (first == mantissa.npos) return false;
  const std::string_view significant = mantissa.substr(first, mantissa.find_last_of("123456789") + 1 - first);
  const size_t points = significant.find('.') == significant.npos ? 0 : 1;
  return significant.size() - points > kDigitsShown;
}

// A double of the database comes as a text that stands for it exactly, whatever its digits.
std::optional<double> ParseDouble(std::string_view text, bool is_decimal) {
  const std::optional<double> number = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are no numbers for the store and so end up as
  // texts.
  if (!number || !std::isfinite(*number)) return std::nullopt;
  // A text without point or exponent is an integer, and from 1e15 on it has 16 digits or more:
  // "1234567890123456" is refused, while "1e15" in a column of doubles is kept.
  const bool loses_digits = (std::abs(*number) >= kFirstInexactInteger && text.find_first_of(".eE") == text.npos) ||
                            (is_decimal && ExceedsShownDigits(text));
  return loses_digits ? std::nullopt : number;
}

// Not through TQVornDate's constructor, which takes the years before 100 for abbreviations.
TQVornDate ToDate(const TQSqlTimestamp& time) {
  using namespace std::chrono;
  // 1 January 1901 has the number kFirstDayNumber, and 31 January 1901 one that is 30 higher.
  // Earlier days give a negative count, which lowers the number.
  const days since_1901 = sys_days(year(time.year) / time.month / time.day) - sys_days(1901y / January / 1);
  return TQVornDate(static_cast<uint32_t>(TQBasicVornTime::kFirstDayNumber + since_1901.count()));
}

TQBasicVornDateTime ToDateTime(const TQSqlTimestamp& time) {
  // From this day on a time point wraps around, and would show another time of day.
  constexpr uint32_t kWrappingDay =
      TQBasicVornTime::kFirstDayNumber + std::numeric_limits<uint32_t>::max() / TQBasicVornTime::kSecondsPerDay;
  const TQVornDate date = ToDate(time);
  // Only the time of day is moved to another date; the day that is returned beside it stays the
  // real one.
  const TQVornDate day_of_time = date.GetDayNumber() < kWrappingDay ? date : TQVornDate();
  return {date, TQVornTime(day_of_time, time.hour, time.minute, time.second, TQTimeZone::GetGMT())};
}

}  // namespace

CellWriter::CellWriter(TQFrame& frame, const TQString& name, SqlDataType type, uint32_t size, int16_t scale)
    : frame_(&frame), is_decimal_(type == SqlDataType::Numeric || type == SqlDataType::Decimal) {
  spec_.name = name;
  // The column is made at once, so a result without rows still has its columns.
  MakeColumn(ChooseType(type, size, scale));
}

bool CellWriter::TakesTimestamps() const {
  return spec_.type == ColumnType::Date || spec_.type == ColumnType::Time || spec_.type == ColumnType::DateTime;
}

void CellWriter::AddNull() {
  TQValue null;
  null.SetCodedEmpty(kNullCode);
  AddCell(null);
}

// A text that does not fit falls through to the next wider type. In a Long column "3000000000"
// makes it a Double and is stored as a number; "abc" widens it twice and is stored as text. The
// type never narrows again, so later numbers in a String column are stored as texts.
void CellWriter::Add(std::string_view text) {
  if (spec_.type == ColumnType::Long) {
    if (const auto number = ParseWhole<int32_t>(text)) return AddCell(*number);
    WidenTo(ColumnType::Double);
  }
  if (spec_.type == ColumnType::Double) {
    if (const auto number = ParseDouble(text, is_decimal_)) return AddCell(*number);
    WidenTo(ColumnType::String);
  }
  AddCell(TQString(text));
}

void CellWriter::Add(const TQSqlTimestamp& time) {
  // A database that keeps dates as texts may hold a time of day in a column of dates.
  const bool has_time_of_day = time.hour != 0 || time.minute != 0 || time.second != 0;
  // Widening comes first, so that the tests below see the new type and this value goes in as a
  // DateTime.
  if (spec_.type == ColumnType::Date && has_time_of_day) WidenTo(ColumnType::DateTime);
  if (spec_.type == ColumnType::Date) return AddCell(TQBasicVornDate(ToDate(time)));
  if (spec_.type == ColumnType::DateTime) return AddCell(ToDateTime(time));
  AddCell(TQBasicVornTime(TQVornTime(today_, time.hour, time.minute, time.second, TQTimeZone::GetCurrent())));
}

void CellWriter::AddCell(const TQValue& value) {
  // The limit is tested before the counter goes up, so the counter cannot overflow. A column that
  // refuses the value ends in the same exception.
  if (row_count_ == std::numeric_limits<int32_t>::max() || !column_->SetValue(row_count_++, value)) {
    throw std::bad_alloc();
  }
}

void CellWriter::MakeColumn(ColumnType type) {
  spec_.type = type;
  if (!frame_->CreateColumn(spec_, column_)) throw std::bad_alloc();
}

void CellWriter::WidenTo(ColumnType type) {
  // The cells are read before MakeColumn points column_ at the new column. The counter goes back
  // to 0, because AddCell counts the rows again as it refills them.
  std::vector<TQValue> cells(static_cast<size_t>(std::exchange(row_count_, 0)));
  int32_t row = 0;
  for (TQValue& cell : cells) column_->GetValue(row++, cell);
  MakeColumn(type);
  for (const TQValue& cell : cells) AddCell(cell);
}

}  // namespace tq::providers
