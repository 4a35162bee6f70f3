#pragma once

#include <utility>

#include "os/locale.h"

namespace tq::test {

// The user's locale for as long as it lives: American English, unless it is given another or its fields are changed.
class FakeLocale final : public os::Locale {
 public:
  explicit FakeLocale(os::Locale locale = {}) : os::Locale(std::move(locale)) {}
  FakeLocale(const FakeLocale&) = delete;
  FakeLocale& operator=(const FakeLocale&) = delete;
  ~FakeLocale() { os::SetLocale(previous_); }

 private:
  const os::Locale* previous_ = os::SetLocale(this);
};

// A locale that differs from English wherever it can: "1.234,50", "30.11.1990 22:54:56", euros.
inline os::Locale GermanLocale() {
  os::Locale locale;
  locale.language = "German";
  locale.number = locale.money = {.decimal = ",", .thousands = "."};
  locale.list_separator = ";";
  locale.currency_code = "EUR";
  locale.currency_symbol = "\x80";
  locale.positive_layout = locale.negative_layout = {.symbol_first = false, .spaced = true};
  locale.long_day_names = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  locale.short_day_names = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  locale.long_month_names = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                             "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  locale.short_month_names = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  locale.am_text = locale.pm_text = "";
  locale.date_order = os::Locale::DateOrder::DayMonthYear;
  locale.date_separator = ".";
  return locale;
}

}  // namespace tq::test
