/*
 * Converts between the database's UTF-8 texts and the program's code page, numbers and timestamps.
 * FinishReceived completes a text or byte value within the caller's buffer, while ReadScalar and
 * ReadScalars parse numbers and dates from texts, with the parser that WithReader picks for the
 * type. A value that cannot be converted is refused by an exception that quotes an excerpt of it,
 * except that lacking characters may be replaced by near ones on request.
 */
#include "conversions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>

#include "errors.h"
#include "os/code_page.h"
#include "os/trim.h"

namespace tq::odbc {
namespace {

constexpr size_t kLongestExcerpt = 40;
constexpr size_t kFractionDigits = 9;

// For an error's text.
std::string Excerpt(std::string_view text, size_t around = 0) {
  // Starts up to 20 bytes before the place: around 50 gives bytes 30 to 69, around 5 the first 40.
  return std::string(text.substr(around - std::min(around, kLongestExcerpt / 2), kLongestExcerpt));
}

[[noreturn]] void Refuse(const Problem& problem, std::string_view utf8) {
  // The text is converted before it is shortened, so that the cut cannot split a UTF-8 sequence.
  Fail(problem, Excerpt(os::FromUtf8(utf8).text));
}

bool IsAscii(char c) { return static_cast<uint8_t>(c) < 0x80; }

// Eight bytes at a time, because most texts are plain ASCII throughout.
bool IsAscii(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  uint64_t bits = 0;
  size_t at = 0;
  for (uint64_t word = 0; at + sizeof word <= text.size(); at += sizeof word) {
    std::memcpy(&word, text.data() + at, sizeof word);
    bits |= word;
  }
  // The up to seven bytes left over all go into the lowest byte, whose high bit the mask covers
  // too.
  for (; at < text.size(); ++at) bits |= static_cast<uint8_t>(text[at]);
  return (bits & kHighBits) == 0;
}

bool IsContinuationByte(char c) { return (static_cast<uint8_t>(c) & 0xC0) == 0x80; }

// A cut may have split the last character.
std::string_view WithoutLastSequence(std::string_view utf8) {
  while (!utf8.empty() && IsContinuationByte(utf8.back())) utf8.remove_suffix(1);
  // The loop leaves the lead byte to this line: the bytes 61 E2 82 become 61. A last character
  // that came whole goes too, unless it is ASCII.
  if (!utf8.empty() && !IsAscii(utf8.back())) utf8.remove_suffix(1);
  return utf8;
}

// A text such as "-1234.5678", of at most 19 digits and 22 decimals, whose digits make a number up to 2^53: it and the
// power of ten are exact, so that one division rounds as a full reading would. Anything else is left to that.
bool ReadPlainDecimal(std::string_view text, double& number) {
  constexpr uint64_t kLargestExact = uint64_t{1} << std::numeric_limits<double>::digits;
  constexpr size_t kMostDigits = std::numeric_limits<uint64_t>::digits10;
  static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const bool is_negative = text.starts_with('-');
  uint64_t digits = 0;
  size_t digit_count = 0;
  size_t decimals = 0;
  bool has_point = false;
  for (const char c : text.substr(is_negative)) {
    // A twentieth digit might overflow the 64 bits, so it ends in the refusal below.
    if (c >= '0' && c <= '9' && digit_count < kMostDigits) {
      digits = 10 * digits + static_cast<uint64_t>(c - '0');
      ++digit_count;
      decimals += has_point;
    } else if (c == '.' && !has_point) {
      has_point = true;
    } else {
      return false;
    }
  }
  if (digit_count == 0 || digits > kLargestExact || decimals >= std::size(kPowersOfTen)) return false;
  // The text -1234.5678 has the digits 12345678 and 4 decimals: 12345678 / 10000.
  const double magnitude = static_cast<double>(digits) / kPowersOfTen[decimals];
  // Negating afterwards keeps the sign of -0, which the integer could not hold.
  number = is_negative ? -magnitude : magnitude;
  return true;
}

double ReadDouble(std::string_view text) {
  double number = 0;
  if (ReadPlainDecimal(text, number)) return number;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error == std::errc::result_out_of_range) Refuse(kNumberDoesNotFit, text);
  // Characters left behind the number, as in 12x, make the whole text invalid.
  if (error != std::errc() || end != text.end()) Refuse(kNotANumber, text);
  return number;
}

template <class Integer>
Integer ReadInteger(std::string_view text) {
  Integer number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  const std::string_view rest(end, text.end());
  // Zeros behind the point are accepted: 12.00 reads as 12, whereas 12.5 does not fit.
  const bool is_whole = rest.empty() || (rest.front() == '.' && rest.find_first_not_of('0', 1) == rest.npos);
  if (error == std::errc() && is_whole) return number;
  ReadDouble(text);  // says so when it is no number at all
  Refuse(kNumberDoesNotFit, text);
}

// Reads "2024-02-29 13:05:09.25". The date or the time may be missing, as may the seconds; ISO 8601's T and Z are
// taken.
class TimestampReader {
 public:
  explicit TimestampReader(std::string_view text) : rest_(text) {}

  bool Read(TQSqlTimestamp& time) {
    // A dash marks a date; without one the whole text has to be a time.
    const bool has_date = rest_.find('-') != rest_.npos;
    if (has_date && !ReadDate(time)) return false;
    // A date may stand alone. If a blank or T follows, a time has to come after it.
    const bool has_time = !has_date || Skip(' ') || Skip('T');
    if (has_time && !ReadTime(time)) return false;
    Skip('Z');
    // Anything left over, such as a tenth digit of the fraction, makes the text invalid.
    return rest_.empty();
  }

 private:
  bool ReadDate(TQSqlTimestamp& time) {
    // The limit of 31 is only a first check; the calendar then refuses dates such as 2023-02-29.
    return Field(time.year, 9999) && Skip('-') && Field(time.month, 12) && Skip('-') && Field(time.day, 31) &&
           (std::chrono::year(time.year) / time.month / time.day).ok();
  }

  bool ReadTime(TQSqlTimestamp& time) {
    if (!Field(time.hour, 23) || !Skip(':') || !Field(time.minute, 59)) return false;
    if (Skip(':') && !Field(time.second, 59)) return false;
    if (Skip('.')) {
      // Always nine steps, so that .25 becomes 250000000: the missing digits count as 0.
      for (size_t digit = 0; digit < kFractionDigits; ++digit) time.nanoseconds = 10 * time.nanoseconds + TakeDigit();
    }
    return true;
  }

  bool Field(uint16_t& value, uint16_t maximum) {
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
    rest_ = {end, rest_.end()};
    return error == std::errc() && value <= maximum;
  }

  // 0 when none comes next.
  uint32_t TakeDigit() {
    const char next = rest_.empty() ? '\0' : rest_.front();
    return next >= '0' && next <= '9' && Skip(next) ? next - '0' : 0;
  }

  bool Skip(char c) {
    const bool found = rest_.starts_with(c);
    if (found) rest_.remove_prefix(1);
    return found;
  }

  std::string_view rest_;
};

TQSqlTimestamp ReadTimestamp(std::string_view text) {
  // The date that a text with only a time gets.
  TQSqlTimestamp time{.year = 1901, .month = 1, .day = 1};
  if (!TimestampReader(text).Read(time)) Refuse(kNotADate, text);
  return time;
}

template <class Value>
TQSqlLength Store(const Value& value, void* target) {
  std::memcpy(target, &value, sizeof value);
  return sizeof value;
}

// Calls visit with the function that reads a text as the type, so that a block of values chooses it once.
auto WithReader(SqlBufferType type, auto visit) {
  // visit has to return the same type for each reader, because the return type is deduced.
  switch (type) {
    case SqlBufferType::Int32:
      return visit([](std::string_view text) { return ReadInteger<int32_t>(text); });
    case SqlBufferType::Int64:
      return visit([](std::string_view text) { return ReadInteger<int64_t>(text); });
    case SqlBufferType::Double:
      return visit([](std::string_view text) { return ReadDouble(text); });
    case SqlBufferType::Timestamp:
      return visit([](std::string_view text) { return ReadTimestamp(text); });
    default:
      Fail(kBadArgument);
  }
}

}  // namespace

std::string ToDatabase(const TQString& text) {
  // Where the result is passed with SQL_NTS, a NUL would end it early.
  Require(text.View().find('\0') == std::string_view::npos, kNulInText);
  return os::ToUtf8(text.View());
}

std::string FromDatabase(std::string_view utf8) { return FromDatabase(utf8, Lacking::Refuse).text; }

ValueText FromDatabase(std::string_view utf8, Lacking lacking) {
  os::CodePageText converted = os::FromUtf8(utf8);
  if (converted.IsComplete()) return {std::move(converted.text)};
  if (lacking == Lacking::TakeNearest) return {os::FromUtf8Nearest(utf8), true};

  // first_loss counts UTF-8 bytes. Converting the part before it gives the same place in the
  // converted text, around which the excerpt is taken.
  const size_t loss_in_text = os::FromUtf8(utf8.substr(0, converted.first_loss)).text.size();
  throw LackingCharacter{{{Describe(kOutsideCodePage, Excerpt(converted.text, loss_in_text))}},
                         converted.first_lost_character};
}

std::string GetNearest(int32_t character) {
  constexpr int32_t kLastOfOneByte = 0x7F;
  constexpr int32_t kLastOfTwoBytes = 0x7FF;
  constexpr int32_t kLastOfThreeBytes = 0xFFFF;
  const auto byte = [](int32_t bits) { return static_cast<char>(bits); };
  // Six bits for each further byte. 0x20AC, for one, takes three bytes: E2 82 AC.
  const auto continuation = [&](int shift) { return byte(0x80 | ((character >> shift) & 0x3F)); };
  std::string utf8;
  if (character <= kLastOfOneByte) {
    utf8 = {byte(character)};
  } else if (character <= kLastOfTwoBytes) {
    utf8 = {byte(0xC0 | (character >> 6)), continuation(0)};
  } else if (character <= kLastOfThreeBytes) {
    utf8 = {byte(0xE0 | (character >> 12)), continuation(6), continuation(0)};
  } else {
    utf8 = {byte(0xF0 | (character >> 18)), continuation(12), continuation(6), continuation(0)};
  }
  return os::FromUtf8Nearest(utf8);
}

TQString ToString(std::string_view text) {
  Require(text.size() <= TQString::kMaxLength, kTextTooLong);
  return TQString(text);
}

Received FinishReceived(SqlBufferType type, char* buffer, TQSqlLength capacity, TQSqlLength length, Lacking lacking) {
  // Bytes have no terminator, so they may fill the buffer. A negative length, as when the driver
  // cannot tell the total, counts as a cut.
  if (type == SqlBufferType::Binary) return {length < 0 || length > capacity ? kSqlCut : length};

  bool is_cut = length < 0 || length >= capacity;
  // With a capacity of 10 and a length of 12, the driver has left at most 9 bytes and a
  // terminator. Callers have to sort out kSqlNull beforehand, as its negative length would count
  // as a cut here.
  std::string_view text(buffer, is_cut ? strnlen(buffer, capacity - 1) : length);
  bool is_changed = false;
  if (!IsAscii(text)) {
    const ValueText converted = FromDatabase(is_cut ? WithoutLastSequence(text) : text, lacking);
    // The nearest characters may take more bytes than those that they replace.
    const size_t room = static_cast<size_t>(capacity - 1);
    is_cut |= converted.text.size() > room;
    is_changed = converted.is_changed;
    // copy stops at the room there is, so one byte always stays for the terminator.
    text = {buffer, converted.text.copy(buffer, room)};
  }
  buffer[text.size()] = '\0';
  return {is_cut ? kSqlCut : std::ssize(text), is_changed};
}

TQSqlLength GetMinimumCapacity(SqlBufferType type) {
  switch (type) {
    case SqlBufferType::Text:
    case SqlBufferType::Binary:
      return 1;
    case SqlBufferType::Int32:
      return sizeof(int32_t);
    case SqlBufferType::Int64:
      return sizeof(int64_t);
    case SqlBufferType::Double:
      return sizeof(double);
    case SqlBufferType::Timestamp:
      return sizeof(TQSqlTimestamp);
  }
  Fail(kBadArgument);
}

TQSqlLength ReadScalar(std::string_view text, SqlBufferType type, void* value) {
  return WithReader(type, [&](auto read) { return Store(read(os::Trim(text, " ")), value); });
}

void ReadScalars(SqlBufferType type, const char* texts, TQSqlLength* lengths, char* values, TQSqlLength capacity,
                 size_t count, size_t& row) {
  WithReader(type, [&](auto read) {
    for (row = 0; row < count; ++row) {
      TQSqlLength& length = lengths[row];
      if (length == kSqlNull) continue;
      // The driver reports the full length even when it had to cut the text to its slot, so a
      // length of the capacity or more shows a cut.
      Require(length >= 0 && length < kScalarTextCapacity, kTextTooLong);
      const std::string_view text(texts + row * kScalarTextCapacity, static_cast<size_t>(length));
      // The size of the value replaces the length of its text: for an Int64 read from "12", 2
      // becomes 8.
      length = Store(read(os::Trim(text, " ")), values + row * capacity);
    }
  });
}

std::string WriteTimestamp(const TQSqlTimestamp& time, SqlDataType type) {
  char date[sizeof "65535-65535-65535"];
  char clock[sizeof "65535:65535:65535.4294967295"];
  std::snprintf(date, sizeof date, "%04u-%02u-%02u", time.year, time.month, time.day);
  std::snprintf(clock, sizeof clock, "%02u:%02u:%02u.%09u", time.hour, time.minute, time.second, time.nanoseconds);
  // Returned before the zeros are trimmed, which would spoil 2024-02-10.
  if (type == SqlDataType::Date) return date;

  std::string text = type == SqlDataType::Time ? clock : std::string(date) + ' ' + clock;
  // 09.250000000 becomes 09.25. With no fraction at all the trimming stops at the point, so that
  // the zeros of 13:05:00 survive.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace tq::odbc
