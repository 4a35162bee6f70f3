/*
 * Keeps one flag for each thread; nested guards restore the value that they found.
 */
#include "quiet_start.h"

#include <utility>

namespace tq::bus {
namespace {

thread_local bool is_on = false;

}  // namespace

QuietStart::QuietStart() : was_on_(std::exchange(is_on, true)) {}

QuietStart::~QuietStart() { is_on = was_on_; }

bool QuietStart::IsOn() { return is_on; }

}  // namespace tq::bus
