#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "corekit/archive.h"
#include "corekit/string.h"
#include "support/containers.h"
#include "support/mishaps.h"
#include "support/sandbox.h"

namespace tq::test {

constexpr size_t kMegabyte = 1024 * 1024;

// Bytes that do not repeat, so that one out of its place shows.
inline std::string Noise(size_t size, uint64_t seed = 0) {
  std::string bytes(size, '\0');
  for (char *byte = bytes.data(), *end = byte + size; byte != end; ++byte) {
    seed = seed * 6364136223846793005 + 1442695040888963407;
    *byte = static_cast<char>(seed >> 56);
  }
  return bytes;
}

inline ContainerErrorCode LastCode() { return ContainerLastError().GetErrorCode(); }

// One document in the sandbox. Its name has all that a URI gives a meaning to.
class DocumentFixture : public testing::Test {
 protected:
  static constexpr const char* kName = "50%41 d\xE9j\xE0?#.rep";

  static std::string Path() { return SandboxPath(kName); }
  static TQContainerNodePtr Create() { return OpenContainer(Path(), ContainerMode::Create); }
  static TQContainerNodePtr OpenToWrite() { return OpenContainer(Path(), ContainerMode::ReadWrite); }
  static TQContainerNodePtr OpenToRead() { return OpenContainer(Path(), ContainerMode::ReadOnly); }

  // What a reader who comes now finds.
  static std::string Committed() {
    const auto top = OpenToRead();
    return top ? DumpNode(*top) : ContainerLastError().GetText();
  }

  static void ExpectNoOtherFiles() { EXPECT_THAT(ListFiles(SandboxPath()), testing::ElementsAre(kName)); }
};

}  // namespace tq::test
