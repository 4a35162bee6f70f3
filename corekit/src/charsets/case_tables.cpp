/*
 * Keeps two byte tables for the process, one that turns small letters into capitals and one that
 * does the reverse. StartCaseTables creates both and fills in a to z, so it has to succeed before
 * the getters are of use.
 */
#include <array>
#include <utility>

#include "corekit/charset_table.h"
#include "startup/service_slot.h"
#include "startup/services.h"

namespace {

constexpr std::array<std::pair<uint8_t, uint8_t>, 5> kAccentedLetters{
    {{0xE9, 'E'}, {0xF9, 'U'}, {0xE0, 'A'}, {0xE8, 'E'}, {0xE7, 'C'}}};

tq::ServiceSlot<TQCharsetTable> upper_case;
tq::ServiceSlot<TQCharsetTable> lower_case;

}  // namespace

TQCharsetTable* TQGetUpperCaseTable() { return upper_case.Get(); }

TQCharsetTable* TQGetLowerCaseTable() { return lower_case.Get(); }

void TQSetUpperCaseTable(TQCharsetTable* table) { upper_case.Set(table); }

void TQSetLowerCaseTable(TQCharsetTable* table) { lower_case.Set(table); }

namespace tq {

TQSuccess StartCaseTables() {
  if (!upper_case.Start() || !lower_case.Start()) return TQSuccess::Failure();
  for (uint8_t small = 'a', capital = 'A'; small <= 'z'; ++small, ++capital) {
    upper_case.Get()->SetAt(small, capital);
    lower_case.Get()->SetAt(capital, small);
  }
  // These go one way: 0xE9 and 0xE8 both become E, so the capital could not tell which to return
  // to.
  for (const auto& [accented, capital] : kAccentedLetters) upper_case.Get()->SetAt(accented, capital);
  return TQSuccess::Ok();
}

void StopCaseTables() {
  lower_case.Stop();
  upper_case.Stop();
}

}  // namespace tq
