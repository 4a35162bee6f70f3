// A variable's values as query text. Whatever the user typed, it must come out as a value and as nothing else.

#include <optional>
#include <string>

#include "os/decimal.h"
#include "promptvars/formatting_context.h"
#include "promptvars/variable.h"
#include "utilkit/locale_settings.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"
#include "variables/date_reader.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

// Nothing for a value that is not of its type, or cannot be written safely.
using Literal = std::optional<std::string>;

// Doubles each quote and puts the whole in quotes: O'Hara becomes 'O''Hara'. With no_quotes the
// outer quotes are left out, but inner ones are still doubled. Where the context says that a
// backslash is not plain, a quoted value with one is refused, since the backslash could change how
// the quote after it is read.
Literal WriteCharacters(const TQString& value, TQFormattingContext* context, bool no_quotes) {
  const bool has_backslash = value.Find('\\') != TQString::kNotFound;
  if (has_backslash && !no_quotes && context && !context->HasPlainBackslash()) return std::nullopt;
  std::string text;
  for (const char c : value.View()) text.append(c == kQuote ? 2 : 1, c);
  return no_quotes ? text : kQuote + text + kQuote;
}

Literal WriteNumber(const TQString& value) {
  const std::string_view number = TrimBlanks(value.View());
  // Both tests are needed. The first keeps out letters other than E, whatever the parser takes;
  // the second wants the parse to reach the end, so 1-2 fails although its characters are all
  // allowed. The value is then written as given, with any blanks around it.
  const bool is_number = !number.empty() && number.find_first_not_of("+-0123456789.Ee") == number.npos &&
                         os::ParseDecimal(number).length == number.size();
  return is_number ? Literal(value.View()) : std::nullopt;
}

// As the user's locale is now, whatever the host has made of the process's settings.
TQFormat GetLocaleFormat(TQNumberFormatter& formatter, TQLocale& settings) {
  TQFormat format;
  {
    // The format is copied out inside the block, because the settings that own it end with the
    // block.
    const TQLocaleSettings fresh;
    if (const TQFormat* found = fresh.GetOutputFormat(FormatKind::DateTime2)) format = *found;
  }
  formatter.SetCurrentLocale(&settings);
  return format;
}

// A database's pattern has the English letters, and the settings may have those of another language.
TQFormat CompileDatePattern(const TQNumberFormatter& formatter, TQLocale& settings, TQString pattern) {
  TQFormat format;
  settings.RebuildCodePatterns();
  // Must stay between the two calls on the settings: after LoadCodeLetters the pattern would be
  // read with the letters of the user's language.
  formatter.CompilePattern(pattern, format);
  formatter.NormalizeFormat(format);
  settings.LoadCodeLetters(kAmPmLettersId, kDayLetterId, kMonthLetterId, kYearLetterId, kHourLetterId, kMinuteLetterId,
                           kSecondLetterId);
  return format;
}

// Prepares the format once, in the constructor, and then serves as the writer for each value. An
// empty pattern selects the locale's format. Without a formatter the text stays empty, so values
// are refused.
class DateWriter {
 public:
  explicit DateWriter(const TQString& pattern) {
    TQLocale* settings = nullptr;
    if (!formatter_ || !formatter_->GetCurrentLocale(settings)) return;
    format_ = pattern.IsEmpty() ? GetLocaleFormat(*formatter_, *settings)
                                : CompileDatePattern(*formatter_, *settings, pattern);
  }

  Literal operator()(const TQString& value) const {
    const std::optional<TQVornDateTime> moment = ReadDateTime(value.View(), locale_);
    TQString text;
    // Writing in GMT applies no local offset, which could move a date to the day before or after.
    if (moment && formatter_) formatter_->DateTimeToString(*moment, text, format_, TQTimeZone::GetGMT());
    return text.IsEmpty() ? std::nullopt : Literal(text.View());
  }

 private:
  TQNumberFormatter* formatter_ = TQGetNumberFormatter();
  os::Locale locale_ = os::GetLocale();
  TQFormat format_;
};

// Needs at least one value, for GetHead and pop_back; FormatValues sees to that. A single refused
// value makes the whole result nothing, so a query does not get part of a list. East and West in a
// multi-value variable give 'East','West', and then, once the last comma is gone, ('East','West').
template <class Writer>
Literal WriteValues(const TQStdVariable& variable, bool first_only, const Writer& write) {
  if (first_only) return write(variable.GetValues().GetHead());
  std::string text;
  for (const TQString& value : variable.GetValues()) {
    const Literal literal = write(value);
    if (!literal) return std::nullopt;
    text.append(*literal) += ',';
  }
  text.pop_back();
  return variable.IsMultiValue() ? '(' + text + ')' : text;
}

// no_quotes also means the first value only, without brackets. For dates the variable's own
// pattern goes before the context's.
Literal WriteVariable(const TQStdVariable& variable, TQFormattingContext* context, bool no_quotes) {
  if (variable.GetDataType() == VariableType::Number) return WriteValues(variable, no_quotes, WriteNumber);
  if (variable.GetDataType() == VariableType::Date) {
    const TQString& own_pattern = variable.GetDatePattern();
    const DateWriter writer(own_pattern.IsEmpty() && context ? context->GetDatePattern() : own_pattern);
    return WriteValues(variable, no_quotes, writer);
  }
  return WriteValues(variable, no_quotes,
                     [=](const TQString& value) { return WriteCharacters(value, context, no_quotes); });
}

}  // namespace
}  // namespace tq

TQString TQStdVariable::FormatValues(TQFormattingContext* context, bool no_quotes) const {
  if (!HasValues()) return {};
  const tq::Literal text = tq::WriteVariable(*this, context, no_quotes);
  // A text above the maximum length is dropped whole, because a cut one could end inside a quoted
  // value.
  return text && text->size() <= TQString::kMaxLength ? TQString(*text) : TQString();
}
