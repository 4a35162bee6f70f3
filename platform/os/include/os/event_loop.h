#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "os/export.h"

// The process's timers, watched descriptors and posted calls. Any thread may add or cancel them; their callbacks run
// on the one thread that runs the event loop, and may themselves add, cancel, or run the loop again.
//
// They are kept here and not in the loop, so none is lost when one loop takes over from another.
namespace tq::os {

using Milliseconds = std::chrono::milliseconds;
using EventCallback = std::function<void()>;

// Names a timer, a watch or a posted call.
using EventId = uint32_t;
inline constexpr EventId kNoEvent = 0;

// Calls back every interval until it is cancelled. Missed ticks are not made up for, and a timer does not fire while
// its own callback is running.
TQ_EXPORT EventId StartTimer(Milliseconds interval, EventCallback callback);

// Calls back whenever the descriptor can be read; kNoEvent when it cannot be watched. Cancel before closing it.
TQ_EXPORT EventId WatchDescriptor(int descriptor, EventCallback callback);

// Calls back once, as soon as the loop runs, in the order of posting.
TQ_EXPORT EventId PostCall(EventCallback callback);

// False when there is no such event any more.
TQ_EXPORT bool CancelEvent(EventId id);

// The steady clock that timers follow. Only differences mean anything.
TQ_EXPORT Milliseconds GetEventTime();

// Runs the loop until `done`, which is asked again after every event. Calls nest, which is all that a modal loop needs.
// False when the loop ended first.
TQ_EXPORT bool RunEventLoopUntil(const std::function<bool()>& done);

// Runs the callbacks that are due now, without waiting.
TQ_EXPORT void DispatchEvents();

// Readable whenever DispatchEvents has work. To serve the kernel from a loop of its own, a host or a window system
// watches this one descriptor and calls DispatchEvents.
TQ_EXPORT int GetEventDescriptor();

// How long until the next timer or posted call is due; nothing when there is none.
TQ_EXPORT std::optional<Milliseconds> GetTimeToNextEvent();

// How the process waits. The default polls the event descriptor.
class TQ_EXPORT EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Waits until something happens and handles it. False when the loop has ended, as when the application quits.
  virtual bool Step() = 0;
  virtual Milliseconds Now() const;
};

// Replaces the loop, or restores the default when given null, and returns the one that it replaces. The caller keeps
// ownership. Running timers keep the time that they have left.
TQ_EXPORT EventLoop* SetEventLoop(EventLoop* loop);

}  // namespace tq::os
