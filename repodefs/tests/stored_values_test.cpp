/*
 * Pins down the stored bytes of connections and universe identifiers, and checks that reading
 * gives back what was written. Stored captures what a value writes, and MemoryReader feeds bytes
 * back, either from there or spelled out by hand. The last test does the same for the user
 * preferences in place of an archive.
 */
#include <gmock/gmock.h>

#include "cfgregistry/configuration.h"
#include "cfgregistry/user_preferences.h"
#include "corekit/scramble.h"
#include "repodefs/rdbms_connect.h"
#include "repodefs/universe_identifier.h"
#include "support/connections.h"
#include "support/settings.h"
#include "support/streams.h"

namespace tq::test {
namespace {

std::string Stored(const auto& value) {
  MemoryWriter out;
  EXPECT_FALSE((out.medium << value).HasFailed());
  return out.GetBytes();
}

std::string Scrambled(const TQString& text, uint16_t rounds) {
  TQMemoryBuffer buffer;
  // The expected bytes come from the library's own scrambling, so the tests fix the number of
  // rounds and the place of each secret, not the scrambled bytes themselves.
  TQEncryptStringPadded(text, buffer, rounds);
  return Stored(buffer);
}

TEST(Connection, IsStoredWithItsTwoSecretsScrambled) {
  // The layout is a marker of four ff bytes, the id, three plain texts with their lengths, the
  // connect string in 16 rounds, the parameters in 8, and the flags.
  EXPECT_EQ(Stored(TQRdbmsConnect(7, "L", "R", "N", "PWD=tiger", "P=1", 9)),
            Bytes("ffffffff 07000000 0100 'L' 0100 'R' 0100 'N'") + Scrambled("PWD=tiger", 16) + Scrambled("P=1", 8) +
                Bytes("09000000"));
}

TEST(Connection, ReplacesEveryFieldOfTheOneThatItIsReadInto) {
  // The first id has the same bytes as the marker, and must still be read as an id.
  for (const TQRdbmsConnect& written : {TQRdbmsConnect(UINT32_MAX, "sales", "Db", "ODBC", "DSN=a;PWD=tiger", "x", 3),
                                        TQRdbmsConnect(1, "", "", "", "abc", "12345678", 0), TQRdbmsConnect()}) {
    // Every field starts with a value that none of the written ones has, so a field that the read
    // skips would show.
    TQRdbmsConnect read(5, "old", "old", "old", "old", "old", 5);
    MemoryReader in(Stored(written));
    EXPECT_FALSE((in.medium >> read).HasFailed());
    EXPECT_EQ(Describe(read), Describe(written));
  }
}

TEST(Connection, ReadsTheOldPlainForm) {
  // Without the marker, the first four bytes are the id itself and both secrets follow as plain
  // texts.
  MemoryReader in(Bytes("00000000 0100 'L' 0100 'R' 0100 'N' 0100 'C' 0100 'P' 02000000"));
  EXPECT_EQ(Describe(in.medium.ReadValue<TQRdbmsConnect>()), "0|L|R|N|C|P|2");
  EXPECT_FALSE(in.medium.HasFailed());
}

TEST(Connection, FailsTheArchiveWhenASecretIsLost) {
  TQRdbmsConnect connection(5, "", "", "", "old", "", 0);
  // The connect string is given as three bytes that cannot be unscrambled. The archive fails, and
  // the old value is cleared rather than kept.
  MemoryReader in(Bytes("ffffffff 07000000 0000 0000 0000 03000000 'abc' 00000000 00000000"));
  EXPECT_TRUE((in.medium >> connection).HasFailed());
  EXPECT_TRUE(connection.GetConnect().IsEmpty());

  // A text of the greatest length cannot be stored scrambled, and the writer reports that through
  // the archive.
  connection.SetParameters(TQString('x', TQString::kMaxLength));
  MemoryWriter out;
  EXPECT_TRUE((out.medium << connection).HasFailed());
}

TEST(UniverseIdentifier, NeedsAndComparesAllThreeParts) {
  const TQUniverseIdentifier sales("Sales", 1, 2);
  EXPECT_TRUE(sales.IsValid());
  constexpr uint32_t kNoId = TQUniverseIdentifier::kNoId;
  for (const TQUniverseIdentifier& other : {TQUniverseIdentifier("", 1, 2), {"Sales", kNoId, 2}, {"Sales", 1, kNoId}}) {
    EXPECT_FALSE(other.IsValid());
    EXPECT_TRUE(other != sales);
  }
  EXPECT_TRUE(sales != TQUniverseIdentifier("sales", 1, 2));

  EXPECT_EQ(Stored(sales), Bytes("0500 'Sales' 01000000 02000000"));
  EXPECT_TRUE(MemoryReader(Stored(sales)).medium.ReadValue<TQUniverseIdentifier>() == sales);
}

TEST(UniverseIdentifier, IsTheDefaultUniverseOnlyWhenStoredWhole) {
  // The universe id is left out. The read must then give the default identifier, neither the
  // stored "Old" nor the "Stale" that was there before.
  WriteUserSettings("[Users.Default.'Document Preferences']\nDefaultUniverseName='Old'\nDefaultUniverseRepositoryID=1");
  TQReportUserPreferences preferences;
  TQUniverseIdentifier read("Stale", 8, 9);
  read.ReadFromPreferences(preferences);
  EXPECT_TRUE(read == TQUniverseIdentifier());

  // The default identifier comes second, so it has to overwrite "Sales" in the store.
  for (const TQUniverseIdentifier& written : {TQUniverseIdentifier("Sales", 1, 2), TQUniverseIdentifier()}) {
    written.WriteToPreferences(preferences);
    read.ReadFromPreferences(preferences);
    EXPECT_TRUE(read == written);
  }
  ConfigurationRelease();
}

}  // namespace
}  // namespace tq::test
