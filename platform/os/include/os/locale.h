#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "os/export.h"

namespace tq::os {

// How an amount of money is laid out.
struct CurrencyLayout {
  bool symbol_first = true;
  bool spaced = false;  // between the symbol and the number

  friend bool operator==(const CurrencyLayout&, const CurrencyLayout&) = default;
};

struct NumberSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
  uint8_t group_size = 3;  // of the digits next to the decimal separator
};

// How the user writes numbers, money, dates and times, in code page 1252. As constructed it is American English.
struct Locale {
  enum class NegativeAmount { Parentheses, SignFirst, SignLast };
  enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

  std::string language = "English";  // named in English

  NumberSeparators number;
  uint8_t fraction_digits = 2;
  std::string list_separator = ",";
  std::string positive_sign = "+";
  std::string negative_sign = "-";

  NumberSeparators money;
  std::string currency_code = "USD";
  std::string currency_symbol = "$";
  CurrencyLayout positive_layout;
  CurrencyLayout negative_layout;
  NegativeAmount negative_amount = NegativeAmount::SignFirst;

  std::array<std::string, 7> long_day_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> short_day_names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 12> long_month_names{"January", "February", "March",     "April",   "May",      "June",
                                               "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> short_month_names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Both empty where clocks count 24 hours.
  std::string am_text = "AM";
  std::string pm_text = "PM";
  DateOrder date_order = DateOrder::MonthDayYear;
  std::string date_separator = "/";
  std::string time_separator = ":";
};

// The user's locale, read afresh from LC_ALL, the LC_ variable of each topic, and LANG. "C", "POSIX" and names that are
// not known mean English, and so do names of days and months that the code page cannot hold.
TQ_EXPORT Locale GetLocale();

// Puts another locale in the place of the user's, which null brings back, and returns the one set before. The caller
// keeps ownership.
TQ_EXPORT const Locale* SetLocale(const Locale* locale);

}  // namespace tq::os
