#pragma once

#include <cstdint>

#include "corekit/first.h"

class TQTimer;

// The working part of a TQTimer. It covers a long delay or period with a chain of event-loop timers, the windows, of
// at most a minute each. Delays and periods are in tenths of a second.
class TQ_EXPORT TQOSTimer : public TQFirst {
 public:
  TQOSTimer(uint32_t delay, uint32_t period, TQTimer* owner) : period_(period), delay_(delay), owner_(owner) {}
  TQOSTimer(const TQOSTimer&) = delete;
  TQOSTimer& operator=(const TQOSTimer&) = delete;
  ~TQOSTimer() override { Stop(); }

  TQSuccess Start();
  TQSuccess Stop();
  uint32_t GetTimeLeft() const;

  // The running window's event, or 0 while the timer is stopped.
  uint32_t GetTimerId() const { return timer_id_; }
  void SetTimerId(uint32_t id) { timer_id_ = id; }
  // When the current delay or period began, in milliseconds of the event loop's clock.
  int64_t GetStartTick() const { return start_tick_; }
  void SetStartTick(int64_t tick) { start_tick_ = tick; }
  uint32_t GetPeriod() const { return period_; }
  void SetPeriod(uint32_t period) { period_ = period; }
  uint32_t GetDelay() const { return delay_; }
  void SetDelay(uint32_t delay) { delay_ = delay; }
  bool IsDelayDone() const { return delay_done_; }
  void SetDelayDone(bool done) { delay_done_ = done; }
  // How much of the current delay or period the windows so far have covered.
  uint32_t GetConsumed() const { return consumed_; }
  void SetConsumed(uint32_t consumed) { consumed_ = consumed; }

 private:
  enum class Phase { Delay, Period };

  uint32_t GetLength(Phase phase) const { return phase == Phase::Delay ? delay_ : period_; }
  void RestartCount();
  TQSuccess Arm(Phase phase);
  void OnWindowEnded(Phase phase);
  void Expire(Phase phase);
  void TraceProgress() const;

  uint32_t timer_id_ = 0;
  int64_t start_tick_ = 0;
  uint32_t period_;
  uint32_t delay_;
  bool delay_done_ = false;
  TQTimer* owner_;
  uint32_t consumed_ = 0;
};

// Calls Expired after a first delay and then once every period, both in tenths of a second. Without a delay the first
// call comes after one period; without a period there is only the one call.
//
// The calls come from the event loop, and one thread at a time drives a timer.
class TQ_EXPORT TQTimer : public TQFirst {
 public:
  TQTimer(uint32_t delay, uint32_t period) : os_timer_(delay, period, this) {}

  // May stop, restart or delete the timer.
  virtual void Expired() = 0;

  // Begins afresh, even when running. Fails when the process has no timer manager.
  TQSuccess Start() { return os_timer_.Start(); }
  TQSuccess Stop() { return os_timer_.Stop(); }
  // Whole tenths until the current delay or period ends.
  uint32_t GetTimeLeft() const { return os_timer_.GetTimeLeft(); }

  // Start the timer again to be sure of when a new value takes effect.
  uint32_t GetPeriod() const { return os_timer_.GetPeriod(); }
  void SetPeriod(uint32_t period) { os_timer_.SetPeriod(period); }
  uint32_t GetDelay() const { return os_timer_.GetDelay(); }
  void SetDelay(uint32_t delay) { os_timer_.SetDelay(delay); }

  TQOSTimer* GetOSTimer() { return &os_timer_; }

 private:
  TQOSTimer os_timer_;
};
