/*
 * Runs the script reader on a container file that is written from a map of paths and texts. A test
 * may change the map, then calls Open, which writes the file and opens the reader on it. From
 * there it selects a script, moves through its containers, and reads items singly or loads them as
 * a whole. The later tests cover the two ways in which a text is altered on its way out: the
 * marker's replacement and the caller's callback.
 */
#include "repodefs/sql_script_reader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "corekit/file_manager.h"
#include "support/containers.h"
#include "support/sandbox.h"
#include "support/started_base.h"

namespace tq::test {
namespace {

class SqlScriptReader : public testing::Test {
 protected:
  // Writes the file, and opens it.
  bool Open(const TQString& prefix = {}, TQSqlScriptContext* context = nullptr,
            TQSqlScriptCallback callback = nullptr) {
    // The file is made anew on each call, so an item that a test has erased from the map cannot
    // linger.
    std::filesystem::remove(SandboxPath("db.rss"));
    TQContainerNodePtr top = OpenContainer(SandboxPath("db.rss"), ContainerMode::Create);
    for (const auto& [path, text] : items_) {
      TQContainerNodePtr node = top->NodeOpenOrCreateChild("Root");
      // All but the last part of a path become containers. A path that ends in a slash has no file
      // name, so "SQL/create/void/" gives an empty container.
      for (const auto& name : path.parent_path()) node = node->NodeOpenOrCreateChild(name.c_str());
      if (path.has_filename()) node->NodeCreateStream(path.filename().c_str())->StreamWriteText(text);
    }
    ContainerCloseTop(top);
    const std::unique_ptr<TQDirectory> folder(
        TQGetFileManager()->CreateDirectoryFromPath(SandboxPath().c_str(), false));
    // The folder object is gone after this call, and a temporary prefix soon after, yet the tests
    // read on. The reader cannot depend on either staying alive.
    return reader_.Open(*folder, "db", context, callback, &prefix).IsSuccess();
  }

  std::string Read(const char* name) const {
    // A failed read leaves this text in place, so "fails" stands for failure in the tests.
    TQString value = "fails";
    reader_.ReadItem(name, value);
    return std::string(value.View());
  }

  std::string ListLoaded() {
    std::string list;
    for (TQString name, value; reader_.GetNextItem(name, value).IsSuccess();) list += (name + "=" + value + " ").View();
    return list;
  }

  StartedBase base_;
  // The map sorts by path, so streams are created in that order and not in the order written here.
  std::map<std::filesystem::path, TQString> items_ = {
      {"Descriptor/Label", "label"},
      {"Descriptor/Version", "2.1"},
      {"Descriptor/Custom", "custom"},
      {"Descriptor/TQNumType", "1"},
      {"Descriptor/TQNumLen", "-2"},
      {"Descriptor/TQNumScale", "none"},
      {"Descriptor/TQCharType", "4"},
      {"Descriptor/TQCharLen", "5"},
      {"Descriptor/TQExtJoin", "yES"},
      {"Descriptor/TQOnlyIndex", "no"},
      {"Descriptor/TQBlobCompliant", "Yes"},
      {"Descriptor/TQSQLWithVariables", "Yes"},
      {"Descriptor/TQSQLWithPrefix", "Yes"},
      {"SQL/create/Descriptor/Version", "7"},
      {"SQL/create/Descriptor/Custom", "c"},
      {"SQL/create/query", "FROM $P$.A, $P$.B"},
      {"SQL/create/tables/drop", "first"},
      {"SQL/create/tables/old/purge", "deep"},
      {"SQL/create/views/drop", "second"},
      {"SQL/create/void/", ""},
      {"SQL/bare/text", "@name"},
  };
  TQSqlScriptReader reader_;
};

TEST_F(SqlScriptReader, ReadsTheDescriptors) {
  ASSERT_TRUE(Open());
  EXPECT_EQ((reader_.GetFileName() + reader_.GetLabel() + reader_.GetVersion() + reader_.GetCustom()).View(),
            "dblabel2.1custom");
  // A length or scale that is no number, such as "none", counts as 0, and yes or no may be in any
  // case.
  EXPECT_EQ(std::tuple(reader_.GetNumType(), reader_.GetNumLen(), reader_.GetNumScale(), reader_.GetCharType(),
                       reader_.GetCharLen(), reader_.GetExtJoin(), reader_.GetOnlyIndex(), reader_.GetBlobCompliant()),
            std::tuple(1, -2, 0, 4, 5, true, false, true));

  ASSERT_TRUE(reader_.SelectScript("create").IsSuccess());
  EXPECT_EQ((reader_.GetScriptVersion() + reader_.GetScriptCustom()).View(), "7c");
  // The script has no descriptor, so selecting it fails, but the reader still stands in it, as the
  // next read shows.
  EXPECT_FALSE(reader_.SelectScript("bare").IsSuccess());
  EXPECT_EQ(Read("text"), "@name");
  EXPECT_FALSE(reader_.SelectScript("missing").IsSuccess());
  EXPECT_TRUE(reader_.GetScriptName().IsEmpty());
}

TEST_F(SqlScriptReader, StaysClosedWhenTheDescriptorIsUnsound) {
  items_["Descriptor/TQExtJoin"] = "Y";
  EXPECT_FALSE(Open());
  // Put right again, so that the next failure can come only from the missing entry. An entry must
  // be there even though its number may be unreadable.
  items_["Descriptor/TQExtJoin"] = "No";
  items_.erase("Descriptor/TQCharLen");
  EXPECT_FALSE(Open());
  EXPECT_FALSE(reader_.SelectScript("create").IsSuccess());
  EXPECT_FALSE(reader_.LoadItems().IsSuccess());
}

TEST_F(SqlScriptReader, MovesThroughContainersAndIsLostAfterAMiss) {
  ASSERT_TRUE(Open() && reader_.SelectScript("create").IsSuccess());
  // The script's own container is the top: there is no leaving it upwards, though SelectSibling
  // can go from it to another script, as at the end of this test.
  EXPECT_FALSE(reader_.LeaveContainer().IsSuccess());
  reader_.EnterContainer("tables");
  reader_.EnterContainer("old");
  reader_.LeaveContainer();
  EXPECT_EQ(reader_.GetContainerName().View(), "tables");
  EXPECT_EQ(Read("drop"), "first");
  reader_.SelectSibling("views");
  EXPECT_EQ(Read("drop"), "second");

  // A miss loses the position, so reads and moves fail until a script is selected again. The
  // script's name outlives the miss and serves for the way back.
  EXPECT_FALSE(reader_.EnterContainer("missing").IsSuccess());
  EXPECT_EQ(Read("drop"), "fails");
  EXPECT_TRUE(!reader_.LeaveContainer() && !reader_.EnterContainer("create") && !reader_.SelectSibling("create"));

  ASSERT_TRUE(reader_.SelectScript(reader_.GetScriptName()).IsSuccess());
  reader_.SelectSibling("bare");
  EXPECT_EQ(Read("text"), "@name");
}

TEST_F(SqlScriptReader, LoadsATreeDepthFirstUnderBareNames) {
  TQString value;
  ASSERT_TRUE(Open() && reader_.SelectScript("create").IsSuccess());
  // GetItem answers from what LoadItems has gathered, whereas ReadItem goes to the container.
  EXPECT_FALSE(reader_.GetItem("query", value).IsSuccess());
  ASSERT_TRUE(reader_.LoadItems().IsSuccess());
  // A container's own streams come before those of its children. Both "drop" items share one bare
  // name, so it is listed twice with the later text. Without a prefix the marker goes together
  // with its dot.
  EXPECT_EQ(ListLoaded(), "query=FROM A, B Custom=c Version=7 drop=second purge=deep drop=second ");

  // Selecting a script again keeps the loaded items.
  reader_.SelectScript("create");
  EXPECT_TRUE(reader_.GetItem("purge", value).IsSuccess());
  reader_.EnterContainer("void");
  // An empty container has nothing to load, which counts as a failure.
  EXPECT_FALSE(reader_.LoadItems().IsSuccess());
}

TEST_F(SqlScriptReader, PutsNothingButANameInPlaceOfTheMarker) {
  // A name may have several parts joined by dots, each plain or in quotes, brackets or backticks.
  // Inside quotes, spaces and semicolons are allowed, and a quote is doubled.
  for (const std::string prefix : {"SALES", "db.ops$_1", "\"a \"\"b;\"", "[my db].`x`"}) {
    ASSERT_TRUE(Open(prefix.c_str()) && reader_.SelectScript("create").IsSuccess());
    EXPECT_EQ(Read("query"), "FROM " + prefix + ".A, " + prefix + ".B");
  }
  // Refused are, among others, unquoted spaces, a leading digit, empty parts, quotes left open or
  // followed by more text, and a name of excessive length.
  for (const std::string& prefix :
       std::vector<std::string>{"a; DROP TABLE b --", "a b", "1a", "a.", ".a", "\"a", "\"\"", "\"a\"b", "\"a\\\"",
                                "[a'b]", std::string(40000, 'a')}) {
    // Opening and selecting still succeed with a bad prefix; it is reading a text with the marker
    // that fails.
    ASSERT_TRUE(Open(prefix.c_str()) && reader_.SelectScript("create").IsSuccess());
    EXPECT_EQ(Read("query"), "fails") << prefix;
    EXPECT_FALSE(reader_.LoadItems().IsSuccess());
  }
  // With this entry off, the marker stays in the text even though a prefix is given.
  items_["Descriptor/TQSQLWithPrefix"] = "No";
  ASSERT_TRUE(Open("SALES") && reader_.SelectScript("create").IsSuccess());
  EXPECT_EQ(Read("query"), "FROM $P$.A, $P$.B");
}

TEST_F(SqlScriptReader, AsksTheContextAndThenTheCallback) {
  struct : TQSqlScriptContext {
    TQSuccess GetInformation(Information, TQString& answer) override {
      answer = "HOST";
      return TQSuccess::Ok();
    }
  } context;
  // The context's answer wins over the prefix. The callback looks for "HOST.B", so it must run
  // after the marker has been replaced.
  ASSERT_TRUE(Open("IGNORED", &context, [](TQString& text, TQSqlScriptContext*, int32_t) {
    const bool knows_it = text.View().starts_with("FROM");
    text.Replace("HOST.B", "C");
    // A failure from the callback fails the read, and one such item fails the whole load.
    return TQSuccess::If(knows_it);
  }));
  ASSERT_TRUE(reader_.SelectScript("create").IsSuccess());
  EXPECT_EQ(Read("query"), "FROM HOST.A, C");
  reader_.SelectScript("bare");
  EXPECT_EQ(Read("text"), "fails");
  EXPECT_FALSE(reader_.LoadItems().IsSuccess());
}

TEST(SqlScriptText, IsUsableUnlessBlankOrNone) {
  for (const char* text : {"", "  ", " nOnE "}) EXPECT_FALSE(TQSqlScriptReader::IsUsableText(text));
  EXPECT_TRUE(TQSqlScriptReader::IsUsableText(" none at all"));
}

}  // namespace
}  // namespace tq::test
