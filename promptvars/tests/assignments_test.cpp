/*
 * Tests how the lines of a text file become variables. The fixture writes a file in the sandbox
 * and has server_ parse it, while parent_ stands behind server_ to show when a variable further up
 * the chain is used.
 */
#include "corekit/file_manager.h"
#include "support/sandbox.h"
#include "support/started_base.h"
#include "variables.h"

namespace tq::test {
namespace {

class Assignments : public testing::Test {
 protected:
  bool Read() {
    const std::unique_ptr<TQFileDescriptor> file(TQGetFileManager()->CreateFileDescriptorFromPath(TQString(path_)));
    return server_.ParseAssignments(*file).IsSuccess();
  }

  bool Read(const std::string& contents) {
    WriteFile(path_, contents);
    return Read();
  }

  // Members are built in this order: parent_ must exist before server_, which is given its
  // address, and must outlive it.
  StartedBase base_;
  std::string path_ = SandboxPath("answers.txt");
  TQVariableServer parent_;
  TQVariableServer server_{&parent_};
};

// A known type before the comma sets the type, while "Which, then?" has none and stays a name.
// Quoted values lose their quotes and the blanks around them; unquoted ones keep their blanks.
// After a byte order mark C3 BC is read as UTF-8 and becomes FC.
TEST_F(Assignments, GiveLockedVariables) {
  const struct {
    std::string line;
    const char* name;
    Texts values;
    VariableType type = VariableType::Character;
  } cases[] = {
      {"City = Paris\r\n", "City", {"Paris"}},
      {" number , Year\t=1995,1996", "Year", {"1995", "1996"}, VariableType::Number},
      {"d,Day='1/1/96'", "Day", {"1/1/96"}, VariableType::Date},
      {"Which, then? = a=b", "Which, then?", {"a=b"}},
      {"X='a', 'b,c' ,'O''Hara',''", "X", {"a", "b,c", "O'Hara", ""}},
      {"X=O'Hara, b ,'c'd", "X", {"O'Hara", " b ", "'c'd"}},
      {"X=" + std::string(1000, 'x'), "X", {std::string(1000, 'x')}},
      {"\xEF\xBB\xBFX=Z\xC3\xBCrich", "X", {"Z\xFCrich"}},
      {"X=Z\xFCrich", "X", {"Z\xFCrich"}},
  };
  for (const auto& [line, name, values, type] : cases) {
    server_.RemoveAll();
    ASSERT_TRUE(Read(line)) << line;
    ASSERT_EQ(ValuesOf(server_, name), values) << line;
    EXPECT_EQ(server_.Find(name)->GetDataType(), type) << line;
    EXPECT_TRUE(server_.Find(name)->IsLocked());
  }
}

TEST_F(Assignments, ReuseTheChainsVariablesAndPassOverOtherLines) {
  Define(parent_, "A", {"old"});
  Define(parent_, "B", {"kept"});
  // A=5 wins although A=1 came before it, so a lock from an earlier line does not stop a later
  // one. "B=,4" leaves B as it was, unlocked.
  EXPECT_TRUE(Read("A=1\n\nno assignment\n = 2\nN, = 3\nB=,4\nA=5\n"));
  EXPECT_EQ(NamesIn(server_), (Texts{"A", "B"}));
  EXPECT_EQ(ValuesOf(parent_, "A"), Texts{"5"});
  EXPECT_EQ(ValuesOf(parent_, "B"), Texts{"kept"});
  EXPECT_FALSE(parent_.Find("B")->IsLocked());
}

TEST_F(Assignments, FailForAMissingFileOrACharacterOutsideTheCodePage) {
  EXPECT_FALSE(Read());
  // The literal is split because d is a hexadecimal digit and would otherwise become part of the
  // escape before it.
  EXPECT_FALSE(
      Read("City=\xC5\x81\xC3\xB3"
           "d\xC5\xBA"));
  EXPECT_EQ(NamesIn(server_), Texts());
}

}  // namespace
}  // namespace tq::test
