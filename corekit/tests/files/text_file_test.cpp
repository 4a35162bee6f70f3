/*
 * Checks line reading through a buffer of chosen size, and the configuration reader that works on
 * sections in brackets, labels in parentheses and fields with equals signs. Small buffers are used
 * on purpose, so that lines and searches run across refills. The configuration tests share one
 * text full of near misses. Their last flag decides whether a search starts at the top or goes on
 * from the current position, and in the second case earlier calls affect later ones.
 */
#include "corekit/text_file.h"

#include "corekit/config_file.h"
#include "files/file_fixture.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

class TextFile : public FileFixture {
 protected:
  std::vector<std::string> LinesOf(std::string_view contents, uint16_t buffer_size) const {
    TQFile file(Write("text", contents));
    TQTextFile text(&file, buffer_size);
    text.Open();
    std::vector<std::string> lines;
    // Reading ends at the first failure, which is how the end of the file shows itself.
    for (TQString line; text.ReadString(line).IsSuccess();) lines.emplace_back(line.View());
    return lines;
  }
};

TEST_F(TextFile, GivesTheSameLinesWhateverTheBuffer) {
  const std::string wide(40, 'w');
  // The contents are 63 bytes long, so these sizes put the buffer's edge at many places, between
  // \r and \n too, and end with buffers that hold everything. A lone \n ends a line, but a lone \r
  // belongs to it.
  for (uint16_t size = 0; size < 70; ++size) {
    EXPECT_THAT(LinesOf("one\r\n\r\n" + wide + "\r\nbare\na\rb\r\nlast", size),
                ElementsAre("one", "", wide, "bare", "a\rb", "last"))
        << size;
  }
  // A line break ends a line rather than separating two, so this is one empty line, not two.
  EXPECT_THAT(LinesOf("\r\n", 16), ElementsAre(""));
  EXPECT_THAT(LinesOf("", 16), ElementsAre());
}

TEST_F(TextFile, ReadsOnPastNulsAndOverlongLines) {
  const std::string nul("a\0b", 3);
  // The long line is cut to the longest string, and its remainder is skipped instead of turning up
  // as further lines.
  EXPECT_THAT(LinesOf(nul + '\n' + std::string(200'000, 'x') + "\r\nnext", 256),
              ElementsAre(nul, std::string(TQString::kMaxLength, 'x'), "next"));
}

TEST_F(TextFile, ClosesOnlyWhatItOpened) {
  TQFile file(Write("text", "line"));
  // The temporary opened the file, so its destruction at the end of this statement closes it.
  // Below, the file was opened by the test and stays open.
  TQTextFile(&file, 16).Open();
  EXPECT_EQ(file.GetState(), FileState::Closed);

  file.OpenReadWrite();
  TQString line;
  EXPECT_FALSE(TQTextFile(&file, 16).ReadString(line).IsSuccess());
  EXPECT_EQ(file.GetState(), FileState::ReadingAndWriting);
}

TEST_F(TextFile, ScansLinesAndReadsCharactersOfOneBuffer) {
  TQFile file(Write("text", "size=42\nabcdef"));
  file.OpenRead();
  // Ten bytes hold "size=42", its line break and "ab". ReadChar does not refill the buffer, so it
  // stops after these two characters.
  TQTextFile text(&file, 10);
  int32_t size = 0;
  EXPECT_TRUE(text.Scan("size=%l", &size).IsSuccess());
  EXPECT_EQ(size, 42);

  std::string characters;
  for (char c = 0; text.ReadChar(c).IsSuccess();) characters += c;
  EXPECT_EQ(characters, "ab");
  EXPECT_FALSE(text.Scan("size=%l", &size).IsSuccess());
}

// The traps include a header and a field that are commented out, PortNumber ahead of Port, text
// after a header, and headers that are never closed.
constexpr const char* kSettings =
    "; [Commented]\r\n"
    " [ Main ] ignored\r\n"
    "PortNumber = 1\r\n"
    ";Port = 2\r\n"
    "\tPort\t= 1521  \r\n"
    "no equals sign\r\n"
    "Empty=\r\n"
    "( First )\r\n"
    "Key=a = b\r\n"
    "\r\n"
    "; comment\r\n"
    "  ; indented\r\n"
    "(Second)\r\n"
    "Key=2\r\n"
    "a*=star\r\n"
    "(Unclosed\r\n"
    "[Other]\r\n"
    "(Third)\r\n"
    "[Unclosed";

class ConfigFile : public FileFixture {
 protected:
  ConfigFile() { config_.Open(); }

  // The value that a search found.
  std::string Found(TQSuccess result) const { return result.IsSuccess() ? std::string(value_.View()) : "not found"; }

  // What an operation listed.
  std::vector<std::string> Listed(TQSuccess result) {
    const std::vector<std::string> texts = Texts(list_);
    // Emptied so that the next listing does not contain this one.
    list_.RemoveAll();
    return result.IsSuccess() ? texts : std::vector<std::string>{"not found"};
  }

  // Must come before config_, which takes its address and is destroyed first.
  TQFile file_{Write("settings", kSettings)};
  TQConfigFile config_{&file_, 16};
  TQString value_;
  TQListTQString list_;
};

TEST_F(ConfigFile, FindsAFieldInItsOwnBlockOnly) {
  // Blanks before the value are dropped, and those after it are kept.
  EXPECT_EQ(Found(config_.GetFieldValue("Main", "Port", value_, true)), "1521  ");
  EXPECT_EQ(Found(config_.GetFieldValue("Main", "Empty", value_, true)), "");
  // The fields of a section end at its first label, so a Key under First is not Main's own. With
  // the label given, the line is split at its first equals sign, which leaves "a = b".
  EXPECT_EQ(Found(config_.GetFieldValue("Main", "Key", value_, true)), "not found");
  EXPECT_EQ(Found(config_.GetFieldValue("Main", "First", "Key", value_, true)), "a = b");
  EXPECT_EQ(Found(config_.GetFieldValue("Main", "Second", "Key", value_, true)), "2");
  // Third comes after the header of Other and so does not belong to Main.
  EXPECT_FALSE(config_.SeekSectionLabel("Main", "Third", true).IsSuccess());
  EXPECT_FALSE(config_.SeekSection("Commented", true).IsSuccess());
}

TEST_F(ConfigFile, TakesNamesAsPatterns) {
  // The star is escaped because the field is really called "a*".
  EXPECT_EQ(Found(config_.GetFieldValue("M.*", "Sec[a-z]+", "a\\*", value_, true)), "star");
  EXPECT_FALSE(config_.SeekSection(TQString('x', 300), true).IsSuccess());
}

TEST_F(ConfigFile, ReadsOnFromTheHeaderThatEndedASearch) {
  ASSERT_TRUE(config_.SeekSection("Main", false).IsSuccess());
  // The search runs into the label First and fails, but has then read past that header. The same
  // call therefore goes on inside First and finds its Key. Main lies behind by the end, so it is
  // not found again.
  EXPECT_EQ(Found(config_.GetValue("Key", value_)), "not found");
  EXPECT_EQ(Found(config_.GetValue("Key", value_)), "a = b");
  EXPECT_EQ(Found(config_.GetValue("Second", "Key", value_)), "2");
  EXPECT_FALSE(config_.SeekSection("Main", false).IsSuccess());
}

TEST_F(ConfigFile, ListsItsParts) {
  EXPECT_THAT(Listed(config_.GetSectionList(list_, true)), ElementsAre("Main", "Other"));
  EXPECT_THAT(Listed(config_.GetLabelList("Main", list_, true)), ElementsAre("First", "Second"));
  EXPECT_THAT(Listed(config_.GetFieldList("Main", list_, true)), ElementsAre("PortNumber", "Port", "Empty"));
  EXPECT_THAT(Listed(config_.GetFieldList("Main", "Second", list_, true)), ElementsAre("Key", "a*"));
  // Empty lines and those starting with a semicolon are left out, but an indented semicolon does
  // not make a comment here.
  EXPECT_THAT(Listed(config_.GetBlockLines("Main", "First", list_, true)), ElementsAre("Key=a = b", "  ; indented"));
  EXPECT_THAT(Listed(config_.GetLabelList("Missing", list_, true)), ElementsAre("not found"));
}

}  // namespace
}  // namespace tq::test
