#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "os/file_calls.h"

// What may befall a process while it saves.
namespace tq::test {

// While it lives, this process can write no file beyond that size. Any output of a test goes to a file too, so report
// failures afterwards.
class FileSizeLimit {
 public:
  enum class Excess { FailsAsOnAFullDisk, Kills };

  explicit FileSizeLimit(uint64_t size, Excess excess = Excess::FailsAsOnAFullDisk);
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  uint64_t previous_size_;
  void (*previous_handler_)(int);
};

// 200 times, has a child process save one version after another until it is killed at a random moment. Each time `load`
// must then find the last version whose save succeeded, or the one that was being saved. It answers 0 for what is not
// one whole version. Version 1 has to be there at the start.
void ExpectKillsLeaveWholeVersions(const std::function<bool(uint32_t version)>& save,
                                   const std::function<uint32_t()>& load);

// Has `save` make its file calls once, to count them, and then once more for each of them with that call failing, until
// every call that a save makes has failed once. Each failure must be reported: `save` answers false. Before every run
// `prepare` sets up what the save starts from, and after a failure `check` looks at what it has left.
void ExpectEachFailingCallReported(const std::function<void()>& prepare, const std::function<bool()>& save,
                                   const std::function<void(os::FileCall)>& check);

// Sorted, hidden ones included.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace tq::test
