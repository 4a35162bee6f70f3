/*
 * Checks how paths and names become descriptors and directories, and where the well-known
 * directory ids lead. The manager's factories return raw pointers, null for a refused name, so
 * results pass through Own and are compared as one line of text made by Show. Kinds appear there
 * as numbers, such as 121 for text and 52 for a directory. The tests of well-known directories
 * change registrations step by step, so the order of their calls is part of what they check.
 */
#include <filesystem>

#include "corekit/file_name_rules.h"
#include "files/file_fixture.h"
#include "os/environment.h"
#include "support/streams.h"

namespace tq::test {
namespace {

using FileNames = FileFixture;
using WellKnownDirectories = FileFixture;

// "name|kind|directory path|full path"
std::string Show(const TQFileDescriptor* file) {
  if (!file) return "null";
  return std::string(file->GetName()) + '|' + std::to_string(static_cast<int>(file->GetKind())) + '|' +
         std::string(file->DirectoryPath().View()) + '|' + std::string(file->FullPath().View());
}

std::string Show(const TQDirectory* directory) { return Show(directory ? &directory->GetFileDescriptor() : nullptr); }

// Owns the object until the end of the statement; Show has copied its text into a string by then.
template <class T>
std::string ShowAndDelete(T* object) {
  return Show(Own(object).get());
}

// Dereferences the result unchecked, so it relies on getting a text even for an unknown id, which
// the tests expect to be empty.
std::string PathFor(DirectoryId id) { return std::string(TQGetDirectoryPath(id)->View()); }

TEST_F(FileNames, AreParsedFromPaths) {
  // The last dot splits off the extension, and a known one sets the kind: a.b.TXT becomes name a.b
  // and kind 121. An unknown one stays in the name with kind 51, as a.xyz does. A file in the root
  // has an empty directory path.
  const std::pair<const char*, const char*> cases[] = {
      {"/app/a.txt", "a|121|/app|/app/a.txt"},
      {"C:\\App\\a.b.TXT", "a.b|121|C:/App|C:/App/a.b.TXT"},
      {"a.xyz", "a.xyz|51|.|./a.xyz"},
      {"/a", "a|51||/a"},
      {"../x.txt/libf.so", "libf.so|51|../x.txt|../x.txt/libf.so"},
      {"/app/", "null"},
      {"/app/a.", "null"},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptorFromPath(path)), shown);
  EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptorFromPath("/a", "unv")), "a|55||/a.unv");
  EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptorFromParts("/app/", "a", "ini")), "a|122|/app|/app/a.ini");
  // With no name given, the last part of the directory serves as the name: /app/sub splits into
  // /app and sub.
  EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptorFromParts("/app/sub", "", "")), "sub|51|/app|/app/sub");
}

TEST_F(FileNames, AreParsedFromDirectoryPaths) {
  const auto before = std::filesystem::current_path();
  // The relative paths below resolve against the current directory of the whole process, so it is
  // restored at the end. The checks in between are EXPECT, not ASSERT, so that a failed one cannot
  // skip the restoring.
  std::filesystem::current_path(work_path_);
  // The order matters: "ab//" makes ab, which "ab\\cd" then needs as its parent. Just the last
  // level is made, so "no/parent" is refused.
  const std::pair<const char*, const char*> cases[] = {
      {"ab//", "ab|52|.|./ab"}, {"ab\\cd", "cd|52|ab|ab/cd"}, {"/", "|52||/"},       {"..", "|52||.."},
      {"C:", "|52|C:|C:/"},     {".hidden", "null"},          {"no/parent", "null"},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(ShowAndDelete(manager_.CreateDirectoryFromPath(path, true)), shown);
  EXPECT_EQ(ShowAndDelete(manager_.CreateDirectoryFromPath("./ab", "cd", false)), "cd|52|./ab|./ab/cd");
  EXPECT_EQ(ShowAndDelete(manager_.CreateDirectoryFromPath("missing", false)), "null");

  // A file's descriptor leads to the directory that holds it, which must exist: ab/cd/f gives
  // ab/cd, but ab/missing/f gives null.
  const std::pair<const char*, const char*> holders[] = {
      {"ab/cd/f", "cd|51|ab|ab/cd"}, {"f", "|51|.|."}, {"/f", "|51||/"}, {"ab/f", "null"}, {"ab/missing/f", "null"},
  };
  for (const auto& [path, shown] : holders) {
    EXPECT_EQ(ShowAndDelete(manager_.CreateDirectory(*Own(manager_.CreateFileDescriptorFromPath(path)))), shown);
  }
  std::filesystem::current_path(before);
}

TEST_F(FileNames, AreBuiltInADirectory) {
  const auto build = [&](const char* directory, const char* name, FileKind kind) {
    return ShowAndDelete(manager_.CreateFileDescriptor(DirectoryAt(directory), name, kind));
  };
  EXPECT_EQ(build("/app", "data", FileKind::None), "data|51|/app|/app/data");
  EXPECT_EQ(build("/", "data", FileKind::Text), "data|121||/data.txt");
  // The name keeps its backslash, while the full path is spelled with slashes.
  EXPECT_EQ(build("C:\\", "sub\\data", FileKind::Security1), "sub\\data|201|C:|C:/sub/data");
  // A kind whose directory is not registered never lands in the current one.
  EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptor("p", FileKind::Preferences)), "p|65||/p.prf");
  EXPECT_EQ(ShowAndDelete(manager_.CreateFileDescriptor(DirectoryId{99}, "p", FileKind::Text)), "null");
}

TEST_F(FileNames, CannotLeaveTheirDirectory) {
  const TQDirectory inner = *Own(manager_.MakeDirectory(work_, "inner"));
  // Both separators count, and so does the sum of the steps: "a/../.." enters a, returns to inner
  // and then climbs above it.
  for (const char* name : {"..", "../x", "..\\x", "./../x", "a/../..", "/../x"}) {
    EXPECT_FALSE(Own(manager_.CreateFileDescriptor(inner, name, FileKind::None))) << name;
    EXPECT_FALSE(Own(manager_.CreateFileDescriptor(name, FileKind::Script))) << name;
    EXPECT_FALSE(Own(manager_.CreateDirectory(inner, name))) << name;
    EXPECT_FALSE(Own(manager_.MakeDirectory(inner, name))) << name;
    EXPECT_FALSE(manager_.MakeSubdirectory(inner, name).IsSuccess()) << name;
    EXPECT_FALSE(manager_.IsDirectory(inner, name)) << name;
  }
  // Dots within a longer part are ordinary characters, and "." is the directory itself, so neither
  // name leaves inner.
  EXPECT_TRUE(Own(manager_.CreateFileDescriptor(inner, "a..b/..c", FileKind::Text)));
  EXPECT_TRUE(Own(manager_.CreateDirectory(inner, ".")));
}

TEST_F(FileNames, CompareAndSpellThemselves) {
  const TQFileDescriptor file("a", FileKind::Text, {"/App", "/App/a.txt"});
  // Paths are compared without regard to case, but names exactly: /APP/A.txt equals /App/a.txt,
  // while the name A differs from a.
  EXPECT_TRUE(file == TQFileDescriptor("a", FileKind::Text, {"/APP", "/APP/A.txt"}));
  EXPECT_FALSE(file == TQFileDescriptor("A", FileKind::Text, {"/App", "/App/a.txt"}));

  TQString text;
  file.GetFullName(text);
  EXPECT_STREQ(text, "a.txt");
  const auto sub = Own(manager_.MakeDirectory(work_, "sub"));
  sub->GetFileDescriptor().GetFullName(text);
  // The dot is added even where no extension follows.
  EXPECT_STREQ(text, "sub.");
  // A directory's own name is appended to its path, so sub gives sub/sub.
  sub->GetNamedPath(text);
  EXPECT_EQ(text.View(), PathOf("sub/sub"));
}

TEST_F(FileNames, HaveAStoredForm) {
  const TQDirectory directory(TQFileDescriptor("b", FileKind::Directory, {"a", "a\\b"}));
  // Strings follow a two-byte length and the kind takes four bytes, low byte first: 34000000 is
  // 0x34, or 52, a directory.
  const std::string bytes = Bytes("0100 'b' 34000000 0100 'a' 0300 'a\\b' 0000 0000 32000000 0300 '*.*'");
  MemoryWriter out;
  out.archive << directory;
  EXPECT_EQ(out.GetBytes(), bytes);

  // The trailing fields differ from those of a fresh directory above, so a reader that skipped one
  // would show up when the object is written again.
  const std::string other = Bytes("0100 'n' 79000000 0100 'd' 0100 'p' 0100 0200 03000000 0100 '?'");
  TQDirectory restored;
  MemoryReader(other).archive >> restored;
  EXPECT_EQ(Show(&restored), "n|121|d|p");
  MemoryWriter again;
  again.archive << restored;
  EXPECT_EQ(again.GetBytes(), other);
}

TEST(ShortFileNames, AreCheckedAndCompacted) {
  const auto check = [](std::string name, bool extension_allowed) {
    // The check compacts the name in place, and the std::string keeps its old size. Going through
    // c_str() cuts the result at the new terminator.
    return TQCheckShortFileName(name.data(), extension_allowed) ? std::string(name.c_str()) : "refused";
  };
  EXPECT_EQ(check(" ab cd.txt", true), "abcd.txt");
  EXPECT_EQ(check("_2345-78", false), "_2345-78");
  EXPECT_EQ(check("a.b", false), "refused");
  // The base name may have eight characters and the extension three, so nine digits and "a.text"
  // are both one too long.
  for (const char* name : {"", " ", "123456789", "a.b.c", "a.text", ".a", "a+b"}) {
    EXPECT_EQ(check(name, true), "refused") << name;
  }

  for (const char* name : {"a;b", "123456789"}) {
    EXPECT_FALSE(TQIsValidFileName(name, SystemKind::ShortNames)) << name;
    EXPECT_TRUE(TQIsValidFileName(name)) << name;
  }
}

TEST_F(WellKnownDirectories, WorkWithNoSetUp) {
  EXPECT_EQ(PathFor(DirectoryId::Current), ".");
  EXPECT_EQ(PathFor(DirectoryId::Program), os::GetLibraryFolder());
  EXPECT_EQ(PathFor(DirectoryId::Installation), os::GetLibraryFolder());
  EXPECT_EQ(PathFor(DirectoryId::Language), os::GetLibraryFolder() + "/language");
  EXPECT_EQ(PathFor(DirectoryId{99}), "");
  for (const int id : {1, 23, 24, 25, 26, 27, 30, 31, 32, 33, 35}) {
    EXPECT_THAT(PathFor(DirectoryId{id}), testing::StartsWith(SandboxPath())) << id;
    // Opening a file for writing shows that the directory exists and can be used, which its path
    // alone would not.
    const auto file = Own(manager_.CreateFile(DirectoryId{id}, "probe", FileKind::Text));
    EXPECT_TRUE(file && file->OpenWrite().IsSuccess()) << id;
  }
}

TEST_F(WellKnownDirectories, AreRegisteredOnceOverTheirDefault) {
  // The default is asked for first, to show that having answered with it does not count as a
  // registration. After that the first registration stands, and TQSetDirectory is what replaces
  // it.
  EXPECT_NE(PathFor(DirectoryId::Universes), "");
  EXPECT_TRUE(TQRegisterDirectory(DirectoryAt("/first"), DirectoryId::Universes).IsSuccess());
  EXPECT_FALSE(TQRegisterDirectory(DirectoryAt("/second"), DirectoryId::Universes).IsSuccess());
  EXPECT_EQ(PathFor(DirectoryId::Universes), "/first");
  EXPECT_TRUE(TQSetDirectory(DirectoryAt("/third"), DirectoryId::Universes).IsSuccess());
  EXPECT_EQ(PathFor(DirectoryId::Universes), "/third");
}

TEST_F(WellKnownDirectories, AreDerivedFromTheInstallation) {
  TQSetDirectory(DirectoryAt("/app"), DirectoryId::Program);
  // This fails because Installation has merely its default so far. Once it is registered with an
  // empty name it equals Program, /app, and the same call then gives /app/Bin.
  EXPECT_FALSE(TQRegisterDerivedDirectory("Bin", DirectoryId::Configuration).IsSuccess());
  EXPECT_TRUE(TQRegisterDerivedDirectory("", DirectoryId::Installation).IsSuccess());
  EXPECT_TRUE(TQRegisterDerivedDirectory("Bin", DirectoryId::Configuration).IsSuccess());
  EXPECT_EQ(PathFor(DirectoryId::Configuration), "/app/Bin");

  EXPECT_TRUE(TQRegisterDerivedDirectory("Bin", DirectoryId::Preferences).IsSuccess());
  EXPECT_EQ(PathFor(DirectoryId::Preferences), "");
  EXPECT_FALSE(TQRegisterDerivedDirectory("Bin", DirectoryId::Universes).IsSuccess());
  EXPECT_FALSE(TQRegisterDerivedDirectory("../Bin", DirectoryId::Scripts).IsSuccess());
}

}  // namespace
}  // namespace tq::test
