#include "utilkit/timer.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "corekit/string.h"
#include "corekit/trace.h"
#include "os/event_loop.h"
#include "utilkit/timer_manager.h"

namespace {

using Tenths = std::chrono::duration<int64_t, std::deci>;

constexpr uint32_t kMaxWindow = 600;
// A count that has come this far cannot take another window, and falls back instead of wrapping.
constexpr uint32_t kMaxConsumed = UINT32_MAX - kMaxWindow;
constexpr uint32_t kConsumedFallback = 60000;

constexpr TQTraceChannel kTimerTrace{TraceModule::Global, 0, 4};

uint32_t AfterAnotherWindow(uint32_t consumed) {
  return consumed >= kMaxConsumed ? kConsumedFallback : consumed + kMaxWindow;
}

TQTimer* FindRunningTimer(uint32_t id) {
  const TQTimerManager* manager = TQGetTimerManager();
  return manager ? manager->GetTimer(id) : nullptr;
}

}  // namespace

TQSuccess TQOSTimer::Start() {
  delay_done_ = false;
  RestartCount();
  return Arm(delay_ != 0 ? Phase::Delay : Phase::Period);
}

TQSuccess TQOSTimer::Stop() {
  const uint32_t id = std::exchange(timer_id_, tq::os::kNoEvent);
  if (id == tq::os::kNoEvent) return TQSuccess::Ok();
  if (TQTimerManager* manager = TQGetTimerManager()) manager->RemoveTimer(id);
  return TQSuccess::If(tq::os::CancelEvent(id));
}

uint32_t TQOSTimer::GetTimeLeft() const {
  const Tenths length(GetLength(delay_ != 0 && !delay_done_ ? Phase::Delay : Phase::Period));
  const auto left = std::chrono::floor<Tenths>(tq::os::Milliseconds(start_tick_) + length - tq::os::GetEventTime());
  return static_cast<uint32_t>(std::max(left, Tenths::zero()).count());
}

void TQOSTimer::RestartCount() {
  start_tick_ = tq::os::GetEventTime().count();
  consumed_ = 0;
}

// Replaces the running window by one that covers as much as it can of what is left of the phase.
TQSuccess TQOSTimer::Arm(Phase phase) {
  Stop();
  TQTimerManager* manager = TQGetTimerManager();
  if (!manager || !owner_) return TQSuccess::Failure();

  // The callback holds on to the id alone, so it cannot reach a timer that has been stopped or deleted since.
  const auto id = std::make_shared<std::atomic<uint32_t>>();
  const Tenths window(std::min(GetLength(phase) - consumed_, kMaxWindow));
  timer_id_ = tq::os::StartTimer(window, [id, phase] {
    if (TQTimer* timer = FindRunningTimer(*id)) timer->GetOSTimer()->OnWindowEnded(phase);
  });
  if (timer_id_ == tq::os::kNoEvent) return TQSuccess::Failure();
  *id = timer_id_;
  return manager->SetTimer(timer_id_, owner_);
}

void TQOSTimer::OnWindowEnded(Phase phase) {
  if (phase == Phase::Period) TraceProgress();
  consumed_ = AfterAnotherWindow(consumed_);
  if (consumed_ >= GetLength(phase)) {
    Expire(phase);
  } else if (GetLength(phase) < AfterAnotherWindow(consumed_)) {
    Arm(phase);
  }
}

void TQOSTimer::Expire(Phase phase) {
  const uint32_t id = timer_id_;
  owner_->Expired();
  // Stopping, restarting and deleting all retire the id, and after the last of them no member may be touched.
  if (!FindRunningTimer(id)) return;

  if (period_ == 0) {
    Stop();
    return;
  }
  RestartCount();
  if (phase == Phase::Delay) delay_done_ = true;
  // A period that fits into one window keeps its window, which repeats by itself.
  if (phase == Phase::Delay || period_ > kMaxWindow) Arm(Phase::Period);
}

void TQOSTimer::TraceProgress() const {
  if (!kTimerTrace.IsOn()) return;
  TQString progress;
  progress.Sprintf("Period: %u    Start Time: %u   Consummed: %u", period_, static_cast<uint32_t>(start_tick_),
                   consumed_);
  TQString limits;
  limits.Sprintf("MaxWindows: %u   MaxOfMax: %u", kMaxWindow, kMaxConsumed);

  const auto [module, type, level] = kTimerTrace;
  TQTraceManager& trace = *TQGetTraceManager();
  trace.TraceBegin(module, type, level);
  trace.TraceLine(module, type, level, progress);
  trace.TraceLine(module, type, level, limits);
}
