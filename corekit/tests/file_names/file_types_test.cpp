/*
 * Checks the registry that maps extensions to kinds and internal file types to directories, and
 * the finder that filters a directory by those kinds and by patterns. Extensions the registry does
 * not know get kind 51, and added ones get new numbers. The finder tests share a small tree of
 * files; each search lists, copies out the paths and clears the filters, so one test can run
 * several searches in a row.
 */
#include "corekit/file_finder.h"
#include "corekit/file_type_registry.h"
#include "files/file_fixture.h"

namespace tq::test {
namespace {

using testing::ElementsAre;

class FileTypes : public FileFixture {
 protected:
  TQFileTypeRegistry& types_ = *TQGetFileTypeRegistry();
};

TEST_F(FileTypes, ExtensionsTellKinds) {
  // Lookup ignores case, and the two directions are not mirror images: "so" gives 51 here, while
  // kind 63 gives "so" below.
  const std::pair<const char*, int> cases[] = {
      {"TXT", 121}, {"unv", 55},  {"cvs", 302}, {"msg", 123}, {"wk", 301},   {"wk1", 301},
      {"e01", 172}, {"gif", 173}, {"m99", 174}, {"x01", 51},  {"xe01", 172}, {"", 51},
      {"dll", 51},  {"so", 51},   {"lsi", 51},  {"ssi", 51},  {"xpm", 51},   {"asc", 51},
  };
  for (const auto& [extension, kind] : cases) {
    EXPECT_EQ(types_.GetKindOfExtension(extension), FileKind{kind}) << extension;
  }
}

TEST_F(FileTypes, KindsTellExtensions) {
  const auto extension_of = [&](int kind) {
    // Starts with a text so that a failed lookup is seen to empty it: the result is "!", not
    // "!stale".
    TQString extension = "stale";
    const bool found = types_.GetExtension(extension, FileKind{kind}).IsSuccess();
    return (found ? "" : "!") + std::string(extension.View());
  };
  EXPECT_EQ(extension_of(51), "");
  EXPECT_EQ(extension_of(63), "so");
  for (const int kind : {52, 172, 201, 307, -1, INT32_MAX}) EXPECT_EQ(extension_of(kind), "!") << kind;

  // New kinds count up from 307, and adding the same extension again returns the number it already
  // has.
  EXPECT_EQ(types_.AddExtension("pqr"), FileKind{307});
  EXPECT_EQ(types_.AddExtension("ABC"), FileKind{308});
  EXPECT_EQ(types_.AddExtension("pqr"), FileKind{307});
  EXPECT_EQ(extension_of(308), "ABC");
  EXPECT_EQ(types_.GetKindOfExtension("PQR"), FileKind{307});
  EXPECT_EQ(types_.GetKindOfExtension("ABC"), FileKind::None);
}

TEST_F(FileTypes, AFlagMovesItsOwnFilesToTheSharedDirectory) {
  const auto path_of = [&](TQInternalFileType type) {
    const auto file = Own(manager_.CreateFileDescriptor(type));
    return file ? std::string(file->FullPath().View().substr(SandboxPath("data/").size())) : "null";
  };
  EXPECT_EQ(path_of(TQInternalFileType::SharedConnections), "local/sdac.lsi");
  types_.SetSdacFlag(true);
  types_.SetMainFlag(true);
  EXPECT_EQ(path_of(TQInternalFileType::SharedConnections), "shared/sdac.ssi");
  // Stays local although both flags are set.
  EXPECT_EQ(path_of(TQInternalFileType::PersonalConnections), "local/pdac.lsi");
  EXPECT_EQ(path_of(TQInternalFileType::SecondKey), "shared/TQSecond.key");

  EXPECT_EQ(path_of(TQInternalFileType::Mark), "null");
  EXPECT_EQ(types_.GetTypeDirectory(TQInternalFileType::Mark), DirectoryId::Marks);
  // A directory can be set without existing, but no descriptor is then built in it.
  TQSetDirectory(DirectoryAt(PathOf("missing")), DirectoryId::LocalData);
  EXPECT_EQ(path_of(TQInternalFileType::PersonalConnections), "null");
}

class FileFinder : public FileFixture {
 protected:
  FileFinder() {
    // The folders come into being with the files in them. Neither x turns up in a search, since
    // the finder does not descend.
    for (const char* name : {"a.txt", "b.TXT", "ABC.ini", "cab", "libf.so", "sub/x", "sub.d/x"}) Write(name, "");
  }

  // What is found, relative to the sandbox. It also takes the filters away.
  std::vector<std::string> Find() {
    TQListLPTQFirst found;
    finder_.ListFiles(found);
    finder_.RemoveFilters();
    std::vector<std::string> paths;
    for (const TQFirst* file : found) {
      paths.emplace_back(static_cast<const TQFileDescriptor*>(file)->FullPath().View().substr(SandboxPath().size()));
    }
    // The paths are copied above because the descriptors must not be used after this.
    manager_.DestroyFileList(found);
    return paths;
  }

  TQFileFinder finder_{work_};
};

TEST_F(FileFinder, FiltersByKind) {
  EXPECT_THAT(Find(), ElementsAre());
  finder_.AddFileKind(FileKind::Text);
  finder_.AddFileKind(FileKind::Library);
  // Results come in descending byte order, so small letters precede capitals.
  EXPECT_THAT(Find(), ElementsAre("/work/libf.so", "/work/b.TXT", "/work/a.txt"));
  finder_.AddFileKind(FileKind::Directory);
  EXPECT_THAT(Find(), ElementsAre("/work/sub.d", "/work/sub", "/work"));
  finder_.AddFileKind(FileKind::None);
  EXPECT_THAT(Find(), ElementsAre("/work/sub", "/work/cab", "/work"));
}

TEST_F(FileFinder, MatchesPatternsAgainstTheWholeBaseName) {
  finder_.AddFilePattern("a.*");
  // Patterns are regular expressions that ignore case and must cover the whole base name, so "a.*"
  // takes ABC but not cab.
  EXPECT_THAT(Find(), ElementsAre("/work/a.txt", "/work/ABC.ini"));
  // Kind and pattern must both fit here: a.txt has the right name but the wrong kind.
  finder_.AddFileKind(FileKind::Ini, "a.*");
  finder_.AddFilePattern("ca");
  EXPECT_THAT(Find(), ElementsAre("/work/ABC.ini"));
}

}  // namespace
}  // namespace tq::test
