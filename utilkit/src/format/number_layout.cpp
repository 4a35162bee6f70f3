/*
 * Walks a number format once, counting digit items on each side of the decimal separator, and
 * stops at an exponent: "0.00E+" gives one integer digit, two decimals and SignedExponent.
 */
#include "format/number_layout.h"

#include "format/item_cursor.h"

namespace tq {

NumberLayout::NumberLayout(const CodePatterns& patterns, const TQFormat& format) {
  bool in_fraction = false;
  for (ItemCursor cursor(format); const TQTimeFmt* item = cursor.Next();) {
    const FormatCode code = patterns.ToNumberCode(item->GetCode());
    if (IsExponent(code)) {
      exponent = code;
      break;
    }
    if (in_fraction) {
      // An optional digit shows all decimals, so a Digit after it no longer counts.
      if (code == FormatCode::OptionalDigit) decimals.reset();
      if (code == FormatCode::Digit && decimals) ++*decimals;
    } else {
      if (code == FormatCode::Digit) ++min_integer_digits;
      if (code == FormatCode::ThousandsSeparator) is_grouped = true;
      in_fraction = code == FormatCode::DecimalSeparator;
    }
  }
}

}  // namespace tq
