/*
 * Sets up the process that a fuzz target runs in and hands it the inputs. LLVMFuzzerTestOneInput
 * starts one Application at the first input, then passes each input to the target's Run. That
 * application owns a temporary home folder, in which WriteScratchFile keeps its one file. A target
 * typically cuts its input up with TakeLine, reads stored forms through Source, and states what
 * must hold with Require.
 */
#include "harness/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "agentbus/application.h"
#include "utilkit/number_formatter.h"

namespace tq::fuzz {
namespace {

class Application {
 public:
  Application() {
    // mkdtemp writes the folder's real name over the X's in home_ itself, so it has to come before
    // the other uses of home_. TQ_HOME is set before the application starts.
    Require(mkdtemp(home_.data()) && setenv("TQ_HOME", home_.c_str(), /*replace=*/1) == 0, "there is a home");
    client_ = TQBus_StartApplication(kNumber, /*start_bus=*/false);
    Require(client_ && TQInitFormats().IsSuccess(), "the application starts");
  }

  ~Application() {
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }

  const std::string& GetHome() const { return home_; }

 private:
  static constexpr uint16_t kNumber = 1;

  std::string home_ = std::filesystem::temp_directory_path() / "tq-fuzz-XXXXXX";
  TQBusClient* client_;  // never stopped: the targets keep objects until the process ends
};

// Constructed at the first call and destroyed at a normal exit. When Require aborts, no destructor
// runs, and the home folder stays behind.
const Application& GetApplication() {
  static const Application application;
  return application;
}

}  // namespace

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "It is not true that %s.\n", promise);
  std::abort();
}

TQString TakeLine(std::string_view& input) {
  const std::string_view line = input.substr(0, input.find('\n'));
  // The last line may have no newline, and the minimum keeps the prefix within the input: "ab\ncd"
  // gives "ab" and leaves "cd", then gives "cd" and leaves nothing. Further calls answer empty
  // lines.
  input.remove_prefix(std::min(line.size() + 1, input.size()));
  return TQString(line);
}

TQFileDescriptor WriteScratchFile(std::string_view bytes) {
  const std::string path = GetApplication().GetHome() + "/input";
  // Emptying a file in place would make some file systems flush it.
  std::filesystem::remove(path);
  std::ofstream(path, std::ios::binary) << bytes;
  return TQFileDescriptor("", FileKind::None, TQFileLocation("", path.c_str()));
}

// last_numbers_ keeps the last three reads, oldest first, with 0 for a read that is not four bytes
// long. So when the two bytes of the compact form come up after size, capacity and step, a size of
// 65536 passes, while 65537 with at least that capacity fails. A failed read consumes nothing.
bool Source::ReadBytes(void* buffer, uint32_t count) {
  constexpr int32_t kMaxBits = 1 << 16;
  constexpr std::string_view kCompactForm("\1\0", 2);
  const std::string_view bytes = bytes_.substr(0, count);
  const auto [size, capacity, step] = last_numbers_;
  if (bytes.size() < count || (bytes == kCompactForm && size > kMaxBits && capacity >= size)) return false;

  int32_t number = 0;
  if (count == sizeof number) std::memcpy(&number, bytes.data(), count);
  last_numbers_ = {capacity, step, number};
  std::memcpy(buffer, bytes.data(), count);
  bytes_.remove_prefix(count);
  return true;
}

}  // namespace tq::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tq::fuzz::GetApplication();
  tq::fuzz::Run({reinterpret_cast<const char*>(data), size});
  return 0;
}
