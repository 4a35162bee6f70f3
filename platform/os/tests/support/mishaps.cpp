/*
 * Puts saving code through mishaps: a limit on file size, a kill at a random moment and a failure
 * of each file call in turn. The kills happen in forked children, which report their progress
 * through a number in shared memory, while the parent loads what they left. The failures happen in
 * the process itself, through FailingFileCalls.
 */
#include "support/mishaps.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>

#include "support/child_process.h"
#include "support/failing_file_calls.h"

namespace tq::test {
namespace {

constexpr int kKills = 200;

// Only the soft limit changes; the hard one stays, so the former value can be put back without
// privileges.
uint64_t ExchangeFileSizeLimit(uint64_t size) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const uint64_t previous = std::exchange(limit.rlim_cur, size);
  setrlimit(RLIMIT_FSIZE, &limit);
  return previous;
}

// The kernel sends SIGKILL, which cannot be caught, so the process may end between any two
// instructions. A child does not inherit timers, so it has to call this itself. The delay is split
// because the nanoseconds must stay below a second: 1,500,000,000 become 1 and 500,000,000.
bool DieAfter(std::chrono::nanoseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const auto seconds = std::chrono::floor<std::chrono::seconds>(delay);
  const itimerspec once{{}, {seconds.count(), (delay - seconds).count()}};
  timer_t timer{};
  return timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &once, nullptr) == 0;
}

// A number that children write, and their parent reads.
std::shared_ptr<std::atomic<uint32_t>> MakeSharedNumber() {
  using Number = std::atomic<uint32_t>;
  // Shared memory keeps a child's last count after the child has been killed.
  void* memory = mmap(nullptr, sizeof(Number), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return {new (memory) Number, [](Number* number) { munmap(number, sizeof *number); }};
}

}  // namespace

// Going past the limit raises SIGXFSZ: by default that kills the process, and when it is ignored
// the write fails with an error instead.
FileSizeLimit::FileSizeLimit(uint64_t size, Excess excess)
    : previous_size_(ExchangeFileSizeLimit(size)),
      previous_handler_(std::signal(SIGXFSZ, excess == Excess::Kills ? SIG_DFL : SIG_IGN)) {
  // The kill then leaves no core file behind.
  if (excess == Excess::Kills) prctl(PR_SET_DUMPABLE, 0);
}

FileSizeLimit::~FileSizeLimit() {
  ExchangeFileSizeLimit(previous_size_);
  std::signal(SIGXFSZ, previous_handler_);
}

// The count starts at 1, so the caller must have stored version 1 beforehand: the first child may
// die before it saves anything.
void ExpectKillsLeaveWholeVersions(const std::function<bool(uint32_t)>& save, const std::function<uint32_t()>& load) {
  std::minstd_rand random;
  // It grows by a tenth after a child that finished no save and shrinks by a quarter after one
  // that did. Three of the former and one of the latter nearly cancel out: 1.1 * 1.1 * 1.1 * 0.75
  // is 0.998.
  std::chrono::nanoseconds longest_life = std::chrono::milliseconds(1);
  const auto saved = MakeSharedNumber();
  *saved = 1;
  for (int kill = 0; kill < kKills; ++kill) {
    // At least 1, as a delay of zero would disarm the timer.
    const std::chrono::nanoseconds delay(std::uniform_int_distribution<int64_t>(1, longest_life.count())(random));
    const uint32_t before = *saved;
    ChildProcess saver([&](const auto&) {
      if (DieAfter(delay)) {
        while (save(*saved + 1)) ++*saved;
      }
      return true;
    });
    // The child returns only if a save or its timer failed, so success is the bad outcome here.
    // The call also waits for its end, so nothing is being written when load runs.
    ASSERT_FALSE(saver.Succeeds()) << "a save failed before kill " << kill;
    const uint32_t found = load();
    // A child counts a version after its save has returned. Killed between the two, it leaves the
    // file one ahead of the count.
    ASSERT_THAT(found, testing::AnyOf(saved->load(), *saved + 1)) << "after kill " << kill;
    // Whatever the speed of the disk, about a quarter of the children live to finish a save.
    longest_life += *saved == before ? longest_life / 10 : -longest_life / 4;
    *saved = found;
  }
  EXPECT_GT(*saved, 1U);
}

// A first run without failures counts the calls of each kind, then the save is repeated once for
// each. Three writes and one rename make four more runs.
void ExpectEachFailingCallReported(const std::function<void()>& prepare, const std::function<bool()>& save,
                                   const std::function<void(os::FileCall)>& check) {
  std::vector<std::pair<os::FileCall, uint32_t>> calls;
  prepare();
  {
    const FailingFileCalls counter;
    ASSERT_TRUE(save()) << "without a failure";
    for (const os::FileCall call : kEveryFileCall) calls.emplace_back(call, counter.GetCount(call));
  }
  for (const auto& [call, count] : calls) {
    for (uint32_t number = 1; number <= count; ++number) {
      SCOPED_TRACE(testing::Message() << "failing " << NameOf(call) << " " << number << " of " << count);
      bool saved = true;
      bool has_failed = false;
      // Prepared before the failure is in place, so that these calls are neither counted nor
      // failed.
      prepare();
      {
        const FailingFileCalls failing(call, number);
        saved = save();
        // Read while `failing` still exists; check runs after it has gone, with working file
        // calls.
        has_failed = failing.HasFailed();
      }
      EXPECT_TRUE(has_failed) << "the save made fewer calls";
      EXPECT_FALSE(saved) << "the failure went unreported";
      check(call);
    }
  }
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // The directory iterator promises no order.
  std::ranges::sort(names);
  return names;
}

}  // namespace tq::test
