// The operations that write backwards into a caller's buffer.

#include <algorithm>
#include <string>

#include "corekit/string.h"
#include "format/grouping.h"
#include "os/decimal.h"
#include "utilkit/locale.h"
#include "utilkit/number_formatter.h"

namespace {

constexpr size_t kMoneyLayoutLength = 4;

// Ends the text just before position and leaves position at its first character, so that the next
// call writes in front of it. The buffer needs enough room there.
uint16_t Prepend(char*& position, std::string_view text) {
  position = std::copy_backward(text.begin(), text.end(), position);
  return static_cast<uint16_t>(text.size());
}

std::string GroupSignedDigits(const std::string& number, const TQString& separator, const TQString& grouping) {
  // The sign is set aside so that only digits are grouped.
  const size_t sign_length = number.starts_with('-') ? 1 : 0;
  return number.substr(0, sign_length) + tq::GroupDigits(number.substr(sign_length), separator.View(), grouping.View());
}

uint16_t WriteInteger(const TQLocale* settings, char*& position, int64_t value) {
  // Without a locale nothing is written, not even the terminator. Otherwise the terminator goes
  // where position stands on entry, so that character must belong to the buffer too; the result
  // does not count it.
  if (!settings) return 0;
  *position = '\0';
  return Prepend(position,
                 GroupSignedDigits(std::to_string(value), settings->GetThousandsSeparator(), settings->GetGrouping()));
}

}  // namespace

uint16_t TQNumberFormatter::WriteULong(char*& position, uint32_t value) const {
  return WriteInteger(settings_, position, value);
}

uint16_t TQNumberFormatter::WriteLong(char*& position, int32_t value) const {
  return WriteInteger(settings_, position, value);
}

uint16_t TQNumberFormatter::WriteFixed(char*& position, double value, uint16_t decimals, bool force_point,
                                       const TQString& decimal_separator, const TQString& thousands_separator,
                                       const TQString& grouping) const {
  if (!settings_) return 0;
  const std::string number = tq::os::FormatFixed(value, decimals);
  const size_t point = number.find('.');
  // When there is no point, substr takes the whole number.
  std::string text = GroupSignedDigits(number.substr(0, point), thousands_separator, grouping);
  // A forced point follows even a number without decimals.
  if (point != number.npos || force_point) text += decimal_separator.View();
  if (point != number.npos) text += number.substr(point + 1);
  return Prepend(position, text);
}

uint16_t TQNumberFormatter::WriteMoney(char*& position, double amount, const TQString& currency, const TQString& layout,
                                       const TQString& sign, bool space, uint16_t decimals, double divisor) const {
  if (!settings_) return 0;
  const char* const end = position;
  // Written first because the text grows backwards.
  if (layout.GetAt(0) == '(') Prepend(position, ")");
  // The layout is read from its last character to its first. "-$ m" with space set writes the
  // number, the space, the currency and then the sign, which reads in the layout's order.
  for (size_t i = kMoneyLayoutLength; i-- > 0;) {
    const char field = layout.GetAt(i);
    if (field == ' ' && space) Prepend(position, " ");
    if (field == '(') Prepend(position, "(");
    if (field == '$') Prepend(position, currency.View());
    if (field == '-') Prepend(position, sign.View());
    if (field == 'm') {
      WriteFixed(position, amount / divisor, decimals, false, settings_->GetMonDecimalSeparator(),
                 settings_->GetMonThousandsSeparator(), settings_->GetMonGrouping());
    }
  }
  // Each Prepend has moved position, so the distance covers all parts, and their own results are
  // not needed.
  return static_cast<uint16_t>(end - position);
}
