/*
 * Damages a saved container and checks that reading it either reports an error or returns exactly
 * what was written. SetUp saves one document and keeps its bytes in file_, from which the tests
 * make their damaged versions. Two tests judge the outcome with FailsOrIsRight, and the others
 * look at the error's text and at later commits.
 */
#include <fstream>

#include "corekit/list.h"
#include "document_fixture.h"

namespace tq::test {
namespace {

class Damage : public DocumentFixture {
 protected:
  // Long enough to need a chain of pages.
  const std::string long_bytes_ = Noise(40'000);
  std::string file_;

  void SetUp() override {
    auto top = Create();
    WriteStream(*top->NodeCreateChild("ResourceHeader"), "Descriptor", "header");
    WriteStream(*top, "Data", long_bytes_);
    ContainerCloseTop(top);
    file_ = ReadFile(Path());
  }

  // Whatever can be got out of the file must be what was put in, and whatever cannot must say so.
  bool FailsOrIsRight() const {
    const auto top = OpenToRead();
    if (!top) return LastCode() == ContainerErrorCode::Damaged || LastCode() == ContainerErrorCode::NotAContainer;

    TQListTQString names;
    top->NodeListStreams(names);
    top->NodeListChildren(names);
    const auto child = top->NodeOpenChild("ResourceHeader");
    const auto stream = top->NodeOpenStream("Data");
    if (names.GetCount() != 2 || !child || !stream) return false;

    // The buffer starts as all x, so the comparison below proves that a failed read has
    // overwritten the whole of it with zeros and left no partial data.
    std::string read(long_bytes_.size(), 'x');
    const bool was_read = stream->StreamGetReader()->Read(read.data(), static_cast<uint32_t>(read.size())).IsSuccess();
    const std::string header = DumpNode(*child);
    return read == (was_read ? long_bytes_ : std::string(read.size(), '\0')) &&
           (header == "Descriptor=header " || header == "Descriptor=? ");
  }
};

TEST_F(Damage, AChangedByteNeverYieldsWrongData) {
  // Every byte that says something, and samples of the stream and of the empty space.
  const auto is_dull = [&](size_t at) {
    // The window is the 16 bytes from eight before the position: for 100, bytes 92 to 107. It is
    // dull if it is all zeros or occurs in the long stream.
    const std::string_view around = std::string_view(file_).substr(at < 8 ? 0 : at - 8, 16);
    return around.find_first_not_of('\0') == std::string::npos || long_bytes_.find(around) != std::string::npos;
  };
  std::fstream file(Path(), std::ios::in | std::ios::out | std::ios::binary);
  const auto put = [&](size_t at, int byte) {
    file.seekp(static_cast<std::streamoff>(at)).put(static_cast<char>(byte)).flush();
  };
  for (size_t at = 0; at < file_.size(); ++at) {
    if (at % 199 != 0 && is_dull(at)) continue;
    for (const int flipped_bits : {0x01, 0x02, 0x10, 0x80, 0xFF}) {
      put(at, file_[at] ^ flipped_bits);
      ASSERT_TRUE(FailsOrIsRight()) << "at " << at << " ^ " << flipped_bits << ": " << ContainerLastError().GetText();
    }
    // The byte is put back, so each position is tested as the only damage.
    put(at, file_[at]);
  }
}

TEST_F(Damage, AFileCutShortNeverYieldsWrongData) {
  for (size_t size = file_.size() - 1; size > 0; --size) {
    // Around 512, for example, the sizes 513, 512 and 511 give remainders 2, 1 and 0 and are
    // tested.
    if ((size + 1) % 256 > 2) continue;  // At the ends of pages, and elsewhere, and a byte either way.
    std::filesystem::resize_file(Path(), size);
    ASSERT_TRUE(FailsOrIsRight()) << size << ": " << ContainerLastError().GetText();
  }
}

TEST_F(Damage, IsToldInTheStoresOwnWords) {
  std::string overwritten = file_;
  overwritten.replace(100, 50, 50, 'x');
  for (const std::string& damaged : {file_.substr(0, file_.size() / 2), overwritten}) {
    WriteFile(Path(), damaged);
    EXPECT_EQ(OpenToRead(), nullptr);
    EXPECT_EQ(ContainerLastError().GetText(), Path() + ": the file is damaged: its pages are not as they were written");
  }
}

TEST_F(Damage, IsNotCarriedIntoTheNextVersion) {
  // One bit changes deep inside the stream, so the container still opens.
  file_[file_.find(long_bytes_.substr(30'000, 8))] ^= 1;
  WriteFile(Path(), file_);
  const auto top = OpenToWrite();
  WriteStream(*top, "New", "1");
  // The new version has to take over Data, whose bytes no longer match their checksum.
  EXPECT_FALSE(top->NodeCommit());
  EXPECT_EQ(LastCode(), ContainerErrorCode::Damaged);

  // Writing the stream anew replaces its damaged chunks, so the commit no longer has to read them.
  WriteStream(*top, "Data", "sound");
  EXPECT_TRUE(top->NodeCommit().IsSuccess());
  EXPECT_EQ(Committed(), "Data=sound New=1 ResourceHeader{Descriptor=header } ");
}

}  // namespace
}  // namespace tq::test
