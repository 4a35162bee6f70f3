#include "corekit/dynamic_library.h"

#include <cerrno>
#include <filesystem>

#include "files/file_fixture.h"
#include "os/environment.h"

namespace tq::test {
namespace {

using DynamicLibrary = FileFixture;
using testing::HasSubstr;

using EntryPoint = int(const char*);

TEST_F(DynamicLibrary, IsFoundFromTheProgramDirectory) {
  std::filesystem::create_directory(PathOf("sub"));
  std::filesystem::copy(os::GetLibraryFolder() + "/libsampleplugin.so", PathOf("sub/libmoved.so"));
  for (const char* name : {"sampleplugin", "sampleplugin.dll", "sampleplugin.DLL", "libsampleplugin.so", "libm.so.6"}) {
    EXPECT_TRUE(TQDynamicLibrary(name, true).IsLoaded()) << name;
  }
  EXPECT_TRUE(TQDynamicLibrary(TQString(PathOf("sub/libmoved.so")), true).IsLoaded());

  EXPECT_FALSE(TQDynamicLibrary("sub\\moved", true).IsLoaded());
  TQSetDirectory(work_, DirectoryId::Program);
  EXPECT_TRUE(TQDynamicLibrary("sub\\moved", true).IsLoaded());
}

TEST_F(DynamicLibrary, OffersItsOwnEntryPointsOnly) {
  TQDynamicLibrary library("sampleplugin", true);
  EntryPoint* const function = library.GetFunction<EntryPoint>("GetDynamicProcessMessage");
  ASSERT_NE(function, nullptr);
  EXPECT_EQ(function("42"), 42);
  EXPECT_EQ(library.GetFunction<EntryPoint>("_GetDynamicProcessMessage@4"), function);
  EXPECT_EQ(library.GetProcAddress(3), reinterpret_cast<void*>(function));
  EXPECT_EQ(library.GetHandle().GetLastError(), 0);

  EXPECT_EQ(library.GetProcAddress(1), nullptr);
  EXPECT_EQ(library.GetProcAddress("malloc"), nullptr);
  EXPECT_NE(library.GetHandle().GetLastError(), 0);
  EXPECT_EQ(std::string(library.GetHandle().GetLastErrorText().View()), library.GetPath() + ": no entry point malloc");
}

TEST_F(DynamicLibrary, SaysWhyItDidNotLoad) {
  TQDynamicLibrary missing("missing", true);
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_EQ(missing.GetProcAddress("malloc"), nullptr);
  EXPECT_EQ(missing.GetHandle().GetLastError(), ENOENT);
  EXPECT_THAT(std::string(missing.GetHandle().GetLastErrorText()), HasSubstr("libmissing.so"));

  EXPECT_EQ(TQDynamicLibrary(Write("libbroken.so", "junk").FullPath(), true).GetHandle().GetLastError(), ENOEXEC);

  TQDynamicLibrary dependent("dependentplugin", true);
  EXPECT_FALSE(dependent.IsLoaded());
  EXPECT_THAT(std::string(dependent.GetHandle().GetLastErrorText()),
              testing::StartsWith(os::GetLibraryFolder() + "/libdependentplugin.so: libvanishing.so: "));
}

TEST_F(DynamicLibrary, IsFoundInThePluginFoldersAfterTheProgramDirectory) {
  std::filesystem::create_directories(PathOf("first/lib/tqkernel"));
  std::filesystem::create_directories(PathOf("second/lib/tqkernel"));
  std::filesystem::copy(os::GetLibraryFolder() + "/libsampleplugin.so", PathOf("second/lib/tqkernel/libmoved.so"));
  std::filesystem::copy(os::GetLibraryFolder() + "/libsampleplugin.so",
                        PathOf("second/lib/tqkernel/libsampleplugin.so"));
  const ScopedVariable plugin_path("TQ_PLUGIN_PATH", (PathOf("first") + ':' + PathOf("second")).c_str());

  TQDynamicLibrary moved("moved", true);
  EXPECT_EQ(moved.GetPath(), PathOf("second/lib/tqkernel/libmoved.so"));
  EXPECT_EQ(TQDynamicLibrary("sampleplugin", true).GetPath(), os::GetLibraryFolder() + "/libsampleplugin.so");

  const std::string missing(TQDynamicLibrary("missing", true).GetHandle().GetLastErrorText().View());
  EXPECT_EQ(missing, "libmissing.so is not in " + os::GetLibraryFolder() + ", " + PathOf("first/lib/tqkernel") + ", " +
                         PathOf("second/lib/tqkernel") + ", nor on the system's library path");
}

TEST_F(DynamicLibrary, IsFreedOnceAndStaysMapped) {
  TQDynamicLibrary library("sampleplugin", false);
  EXPECT_FALSE(library.IsLoaded());
  ASSERT_TRUE(library.Load().IsSuccess());
  EntryPoint* const function = library.GetFunction<EntryPoint>("GetDynamicProcessMessage");

  EXPECT_TRUE(library.Free().IsSuccess());
  EXPECT_FALSE(library.Free().IsSuccess());
  EXPECT_EQ(library.GetProcAddress("GetDynamicProcessMessage"), nullptr);
  EXPECT_EQ(function("7"), 7);
}

class WatchedLibrary : public TQDynamicLibrary {
 public:
  WatchedLibrary(const char* name, std::string& deleted) : TQDynamicLibrary(name, false), deleted_(deleted) {}
  ~WatchedLibrary() override { deleted_ += GetName().View(); }

 private:
  std::string& deleted_;
};

TEST(DynamicLibraryList, DeletesWhatIsLeftAtTheStop) {
  std::string deleted;
  {
    const StartedBase base;
    new WatchedLibrary("a", deleted);
    auto early = std::make_unique<WatchedLibrary>("b", deleted);
    new WatchedLibrary("c", deleted);
  }
  EXPECT_EQ(deleted, "bca");
  EXPECT_FALSE(TQDynamicLibrary("sampleplugin", true).IsLoaded());
}

}  // namespace
}  // namespace tq::test
