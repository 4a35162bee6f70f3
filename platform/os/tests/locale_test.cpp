/*
 * Checks how GetLocale turns the locale variables of the environment into names, separators and
 * money formats. ScopedVariable sets the variables for a scope, and Describe joins the main fields
 * into one line, so that a whole locale is compared at once. Expected texts are bytes of a
 * single-byte code page, in which \x80 is the euro sign and \xE4 is a lower-case a with umlaut.
 */
#include "os/locale.h"

#include <gtest/gtest.h>

#include "support/fake_locale.h"
#include "support/sandbox.h"

namespace tq::os {
namespace {

using test::ScopedVariable;

Locale LocaleNamed(const char* name) {
  const ScopedVariable all("LC_ALL", name);
  return GetLocale();
}

std::string Describe(const Locale& locale) {
  // Indexed by the numeric value of date_order, so these must stay in the order of the enum.
  constexpr const char* kOrders[] = {"dmy", "mdy", "ymd"};
  std::string text;
  // A bar closes each part, so that an empty one still shows. For German the second part is "-" +
  // "1" + "." + "234" + "," + "5", which reads -1.234,5.
  for (const std::string& part :
       {locale.language, locale.negative_sign + "1" + locale.number.thousands + "234" + locale.number.decimal + "5",
        locale.list_separator, locale.currency_symbol, locale.long_day_names[0], locale.long_month_names[2],
        kOrders[static_cast<int>(locale.date_order)] + locale.date_separator, locale.time_separator + locale.pm_text}) {
    text += part + '|';
  }
  return text;
}

TEST(Locale, FitsEveryLanguageIntoTheCodePage) {
  constexpr const char* kEnglish = "English|-1,234.5|,|$|Sunday|March|mdy/|:PM|";
  // Unknown names fall back to English, and an encoding or modifier after the name is accepted.
  // Russian and Arabic keep their date order, but take English day and month names and a currency
  // code in place of the symbol.
  const std::pair<const char*, const char*> cases[] = {
      {"C", kEnglish},
      {"C.UTF-8", kEnglish},
      {"POSIX", kEnglish},
      {"no such locale", kEnglish},
      {"xx_YY", kEnglish},
      {"en_US.UTF-8", kEnglish},
      {"en_GB", "English|-1,234.5|,|\xA3|Sunday|March|dmy/|:|"},
      {"de_DE@euro", "German|-1.234,5|;|\x80|Sonntag|M\xE4rz|dmy.|:|"},
      {"de_CH", "German|-1'234.5|,|CHF|Sonntag|M\xE4rz|dmy.|:|"},
      {"fr", "French|-1 234,5|;|\x80|dimanche|mars|dmy/|:|"},
      {"fr_CA", "French|-1 234,5|;|$|dimanche|mars|ymd-|:|"},
      {"fi_FI", "Finnish|-1 234,5|;|\x80|sunnuntai|maaliskuu|dmy.|.|"},
      {"es_CO", "Spanish|-1.234,5|;|$|domingo|marzo|dmy/|:p. m.|"},
      {"ru_RU", "Russian|-1 234,5|;|RUB|Sunday|March|dmy.|:|"},
      {"ar_EG", "Arabic|-1,234.5|,|EGP|Sunday|March|dmy/|:PM|"},
  };
  for (const auto& [name, description] : cases) EXPECT_EQ(Describe(LocaleNamed(name)), description) << name;
}

TEST(Locale, KnowsHowMoneyIsLaidOut) {
  const Locale french = LocaleNamed("fr_FR");
  EXPECT_EQ(french.currency_code, "EUR");
  EXPECT_EQ(french.positive_layout, (CurrencyLayout{.symbol_first = false, .spaced = true}));
  EXPECT_EQ(french.negative_layout, french.positive_layout);
  EXPECT_EQ(french.negative_amount, Locale::NegativeAmount::SignFirst);

  const Locale swiss = LocaleNamed("de_CH");
  EXPECT_EQ(swiss.positive_layout, (CurrencyLayout{.symbol_first = true, .spaced = true}));
  // Swiss francs are spaced only when positive, so neither layout can be derived from the other.
  EXPECT_EQ(swiss.negative_layout, (CurrencyLayout{.symbol_first = true, .spaced = false}));
  EXPECT_EQ(LocaleNamed("fy_NL").negative_amount, Locale::NegativeAmount::SignLast);
}

TEST(Locale, TakesEachTopicFromItsOwnVariableBeforeLang) {
  // LC_ALL would override all the variables below, so it has to be unset.
  const ScopedVariable all("LC_ALL", nullptr);
  const ScopedVariable messages("LC_MESSAGES", nullptr);
  const ScopedVariable numeric("LC_NUMERIC", "C");
  const ScopedVariable monetary("LC_MONETARY", "en_GB.UTF-8");
  // A variable that is set but empty counts as unset, so the day names and the date order come
  // from LANG.
  const ScopedVariable time("LC_TIME", "");
  const ScopedVariable lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(Describe(GetLocale()), "German|-1,234.5|,|\xA3|Sonntag|M\xE4rz|dmy.|:|");
}

TEST(Locale, CanBeReplaced) {
  const ScopedVariable all("LC_ALL", "fr_FR");
  {
    // The replacement wins over LC_ALL until the block ends, then the environment counts again.
    const test::FakeLocale german(test::GermanLocale());
    EXPECT_EQ(GetLocale().language, "German");
  }
  EXPECT_EQ(GetLocale().language, "French");
}

}  // namespace
}  // namespace tq::os
