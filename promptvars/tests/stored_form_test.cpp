/*
 * Pins down the bytes in which a server's variables are saved and read back. The constants spell
 * out one entry by hand, and the tests compare it with SavedBytes or pass it to RestoreFrom,
 * whole, altered or cut short. Numbers have their lowest byte first, and a string follows its
 * length in two bytes, as 0100 'A' shows. A change that breaks these expectations also breaks the
 * reading of what was saved before.
 */
#include "promptvars/list_variable.h"
#include "promptvars/lov_variable.h"
#include "promptvars/script_variable.h"
#include "support/streams.h"
#include "variables.h"

namespace tq::test {
namespace {

// FFFFFFFF introduces a class by name. Class and object are then numbered as they appear, here 1
// and 2, so a later entry writes 02000000 for the same object and 01000080 for a new one of the
// same class.
const std::string kNewVariable = Bytes("FFFFFFFF 0D00 'TQStdVariable'");
// Name, state, type, flags, values and answer.
const std::string kFields = Bytes("0100 'A' 01000000 01000000 01000000 00000000  02000000 0100 '1' 0100 '2'  0100 '3'");
// The name stands here as the key of the entry and again at the start of kFields. Between them
// 05000000 is the use count.
const std::string kEntry = Bytes("0100 'A'") + kNewVariable + Bytes("05000000") + kFields;

TEST(StoredForm, HasTheExactBytes) {
  TQVariableServer server;
  TQStdVariable& variable = Define(server, "A", {"1", "2"}, VariableType::Number);
  variable.SetFreeEntry(false);
  variable.SetUseCount(5);
  variable.GetAnswer() = "3";
  // The expected bytes have no place for the date pattern.
  variable.SetDatePattern("never stored");
  EXPECT_EQ(SavedBytes(server), Bytes("FEFFFFFF 01000000") + kEntry);
}

TEST(StoredForm, ReadsOlderVersionsWithOneUse) {
  // The oldest form begins with the number of entries, the next puts -1 before it, and the present
  // one -2. Neither older form holds a use count, so 1 is assumed.
  for (const char* head : {"01000000", "FFFFFFFF 01000000"}) {
    TQVariableServer server;
    Define(server, "A", {"replaced"});
    ASSERT_TRUE(RestoreFrom(Bytes(head) + Bytes("0100 'A'") + kNewVariable + kFields, server)) << head;
    EXPECT_EQ(ValuesOf(server, "A"), (Texts{"1", "2"}));
    EXPECT_EQ(server.Find("A")->GetUseCount(), 1);
    EXPECT_EQ(server.Find("A")->GetAnswer().View(), "3");
  }
}

TEST(StoredForm, BringsBackEveryClassOfVariable) {
  TQVariableServer server;
  TQStdVariableWithList list;
  list.AddListValue("East");
  server.Add("list", list);
  server.Add("lov", TQStdVariableWithLOV({"sales", 1, 2}, "Clients", 7, "Name", true, 8, VariableState::Locked, 9));
  server.Add("script", TQScriptVariable("", "today", VariableState::Plain));

  MemoryWriter out;
  out.archive << &server;
  MemoryReader in(out.GetBytes());
  TQVariableServer* read = nullptr;
  in.archive >> read;
  // Reading through a pointer creates the server, which the caller then owns. Owning it this early
  // frees it even if the next assertion ends the test.
  const std::unique_ptr<TQVariableServer> restored(read);
  ASSERT_FALSE(in.archive.HasFailed());
  for (const char* name : {"list", "lov", "script"}) {
    EXPECT_TRUE(*restored->Find(name) == *server.Find(name)) << name;
    EXPECT_EQ(restored->Find(name)->GetState(), server.Find(name)->GetState()) << name;
  }
}

TEST(StoredForm, ScramblesUnderTheExactNamesOnly) {
  for (const auto& [name, is_scrambled] : {std::pair{"PASSWORD", true}, {"DBSERVER", true}, {"Password", false}}) {
    TQVariableServer server;
    Define(server, name, {"secret", ""}).GetAnswer() = "secret too";
    const std::string bytes = SavedBytes(server);
    EXPECT_EQ(bytes.find("secret") == bytes.npos, is_scrambled) << name;

    TQVariableServer restored;
    ASSERT_TRUE(RestoreFrom(bytes, restored));
    EXPECT_EQ(ValuesOf(restored, name), (Texts{"secret", ""}));
    EXPECT_EQ(restored.Find(name)->GetAnswer().View(), "secret too");
  }
}

TEST(StoredForm, StopsAtDamageAndKeepsWhatWasRead) {
  // The offsets cut kFields between its parts: the name takes 3 bytes and state and type 4 each,
  // so 7 skips name and state, 11 skips the type too, and 19 ends just before the number of
  // values.
  const std::string second_entries[] = {
      "",
      Bytes("0100 'B' 00000000"),                                                           // null
      Bytes("0100 'B' FFFFFFFF 0E00 'TQListTQString' 00000000"),                            // no variable
      Bytes("0100 'B' 02000000 05000000") + kFields,                                        // the first one again
      Bytes("0100 'A' 01000080 05000000") + kFields,                                        // its name again
      Bytes("0100 'B' 01000080 05000000 0100 'B' 01000000 03000000") + kFields.substr(11),  // no such type
      Bytes("0100 'B' 01000080 05000000 0100 'B' FFFFFFFF") + kFields.substr(7),            // a negative state
      Bytes("0100 'B' 01000080 05000000") + kFields.substr(0, 19) + Bytes("FFFFFF7F"),      // too many values
      // A password, scrambled in whole blocks, cut within its first.
      Bytes("0100 'B' 01000080 05000000 0800 'PASSWORD' 01000000 01000000 01000000 00000000 01000000 03000000 'abc'"
            "00000000"),
  };
  // The head promises two entries. The first is good and must still be there after the second has
  // failed.
  for (const std::string& second : second_entries) {
    TQVariableServer server;
    EXPECT_FALSE(RestoreFrom(Bytes("FEFFFFFF 02000000") + kEntry + second, server));
    EXPECT_EQ(ValuesOf(server, "A"), (Texts{"1", "2"}));
  }
  TQVariableServer server;
  EXPECT_FALSE(RestoreFrom(Bytes("00000080 00000000"), server));
}

}  // namespace
}  // namespace tq::test
