#include <gmock/gmock.h>

#include <memory>
#include <numeric>

#include "corekit/charset_archive.h"
#include "corekit/charset_manager.h"
#include "corekit/file_manager.h"
#include "support/recorded_trace.h"
#include "support/sandbox.h"
#include "support/started_base.h"
#include "support/streams.h"

namespace {

using namespace tq::test;
using testing::EndsWith;
using enum CharsetId;

TQCharsetRecord PlainRecord() {
  TQCharsetRecord record{{}, '?'};
  std::iota(record.codes.begin(), record.codes.end(), 0);
  return record;
}

class Charset : public testing::Test {
 protected:
  const StartedBase base_;
  const RecordedTrace trace_;
  std::unique_ptr<TQCharsetManager> manager_ = std::make_unique<TQCharsetManager>();
};

TEST_F(Charset, CharactersWithoutACounterpartTakeTheSpareBytesInOrder) {
  TQCharsetRecord source = PlainRecord();
  TQCharsetRecord target = PlainRecord();
  std::swap(target.codes['a'], target.codes['b']);
  source.codes[200] = 1000;
  source.codes[100] = 2000;
  std::swap(target.codes[100], target.codes[50]);
  const TQCharsetTable table(&source, &target);
  EXPECT_EQ(table.GetAt('a'), 'b');
  EXPECT_EQ(table.GetAt(50), 100);
  EXPECT_EQ(table.GetAt(100), 50);
  EXPECT_EQ(table.GetAt(200), 200);

  const TQCharsetTable unbuilt(&source, nullptr);
  EXPECT_EQ(unbuilt.GetAt('a'), 'a');
  EXPECT_THAT(trace_.Text(), EndsWith("Invalid Parameters in TQCharsetTable constructor!\n\n"));
}

TEST_F(Charset, EveryShippedSetTranslatesBothWaysWithoutLoss) {
  const std::pair<CharsetId, const char*> kCafe[] = {
      {Windows1252, "caf\xE9"},        {Dos437, "caf\x82"},      {Dos850, "caf\x82"},
      {MacRoman, "caf\x8E"},           {Latin1, "caf\xE9"},      {Latin9, "caf\xE9"},
      {Ebcdic037, "\x83\x81\x86\x51"}, {Windows1250, "caf\xE9"}, {Dos852, "caf\x82"},
  };
  std::string bytes(256, '\0');
  std::iota(bytes.begin(), bytes.end(), '\0');
  const TQString every_byte(bytes);
  for (const auto& [id, cafe] : kCafe) {
    SCOPED_TRACE(static_cast<int>(id));
    TQCharsetInterfaceTranslater* translater = manager_->CreateCharsetInterfaceTranslater(id);
    ASSERT_NE(translater, nullptr);
    TQString text;
    translater->ToInterface(text, cafe);
    EXPECT_EQ(text.View(), "caf\xE9");

    text = every_byte;
    translater->FromInterface(text);
    translater->ToInterface(text);
    EXPECT_EQ(text.View(), bytes);
    EXPECT_EQ(every_byte.View(), bytes);
    manager_->ReleaseCharsetInterfaceTranslater(translater);
  }
  manager_.reset();
  EXPECT_EQ(trace_.Text(), "");
}

TEST_F(Charset, TablesAreSharedUntilTheirLastUserGoes) {
  TQCharsetTable* table = manager_->GetCharsetTable(Dos437, Windows1252);
  table->SetAt('a', 'b');
  EXPECT_EQ(manager_->GetCharsetTable(Dos437, Windows1252), table);
  manager_->ReleaseCharsetTable(Dos437, Windows1252);
  EXPECT_EQ(table->GetAt('a'), 'b');
  manager_->ReleaseCharsetTable(Dos437, Windows1252);

  const std::unique_ptr<TQCharsetTable> survivor(manager_->GetCharsetTable(Dos437, Windows1252));
  manager_->GetCharsetTable(Dos437, Windows1252);
  manager_.reset();
  EXPECT_EQ(survivor->GetAt('a'), 'a');
  EXPECT_THAT(trace_.Text(), EndsWith("Deleting a Charset Table than someone still use!\n\n"));
}

TEST_F(Charset, RefusesUnknownSetsAndTablesThatWouldChangeNothing) {
  EXPECT_EQ(manager_->CreateCharsetInterfaceTranslater(CharsetId{9}), nullptr);
  EXPECT_THAT(trace_.Text(), EndsWith("Invalid Charset id in CreateCharsetInterfaceTranslater!\n\n"));
  TQCharsetRecord record;
  ASSERT_TRUE(manager_->GetCharsetRecord(TQGetInterfaceCharsetId(), record).IsSuccess());
  EXPECT_EQ(manager_->CreateSpecificToInterfaceCharsetTable(&record), nullptr);
  EXPECT_THAT(trace_.Text(), EndsWith("CreateSpecificToInterfactCharsetTable failed!\n\n"));
}

TEST_F(Charset, ADamagedDataFileIsTracedAndTriedAgain) {
  const std::unique_ptr<TQDirectory> sandbox(
      TQGetFileManager()->CreateDirectoryFromPath(TQString(SandboxPath()), false));
  TQSetDirectory(*sandbox, DirectoryId::Program);
  EXPECT_EQ(manager_->GetCharsetTable(Dos850, Dos437), nullptr);
  EXPECT_THAT(trace_.Text(), EndsWith("Cannot Create TQFile for DATA CHARSET!\n\n"));

  const std::pair<size_t, std::string> kFiles[] = {{1000, "Bad DATA CHARSET file!"},
                                                   {128 * 514, "Invalid charset file!"},
                                                   {2 * 514, "Charset not in File DATA CHARSET!"}};
  for (const auto& [size, message] : kFiles) {
    WriteFile(SandboxPath("charset.dat"), std::string(size, 'x'));
    EXPECT_EQ(manager_->GetCharsetTable(Dos850, Dos437), nullptr);
    EXPECT_THAT(trace_.Text(), EndsWith(message + "\n\n"));
  }
  EXPECT_NE(manager_->GetCharsetTable(Windows1252, Dos437), nullptr);
}

TEST_F(Charset, AnArchiveTranslatesTextsAndNothingElse) {
  TQCharsetRecord dos;
  ASSERT_TRUE(manager_->GetCharsetRecord(Dos437, dos).IsSuccess());
  MemoryReader in(Bytes("0200 'a' 82  82  8200"));
  TQCharsetInArchive archive(manager_->CreateSpecificToInterfaceCharsetTable(&dos), &in.medium, /*borrowed=*/true);
  EXPECT_EQ(archive.ReadValue<TQString>().View(), "a\xE9");
  EXPECT_EQ(archive.ReadValue<char>(), '\xE9');
  EXPECT_EQ(archive.ReadValue<uint16_t>(), 0x82);
  EXPECT_FALSE(archive.HasFailed());
  archive.ReadValue<char>();
  EXPECT_TRUE(archive.HasFailed());
}

TEST_F(Charset, TheCaseTablesKnowFiveAccentedLetters) {
  TQString text;
  TQGetUpperCaseTable()->Convert(text, "az{\xE9\xF9\xE0\xE8\xE7\xF6");
  EXPECT_EQ(text.View(), "AZ{EUAEC\xF6");
  TQGetLowerCaseTable()->Convert(text, "AZ[\xC9");
  EXPECT_EQ(text.View(), "az[\xC9");
}

}  // namespace
