#include "os/event_loop.h"

#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/timerfd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace tq::os {
namespace {

class PollLoop : public EventLoop {
 public:
  bool Step() override {
    pollfd events{GetEventDescriptor(), POLLIN, 0};
    if (events.fd < 0 || (poll(&events, 1, -1) < 0 && errno != EINTR)) return false;
    DispatchEvents();
    return true;
  }
};

// Everything that the process waits for. One epoll descriptor gathers the watched descriptors and an alarm that rings
// when the earliest timer or posted call is due.
class Schedule {
 public:
  struct Event {
    enum class Kind { Timer, Watch, Call };

    Kind kind;
    EventCallback callback;
    Milliseconds interval = {};
    Milliseconds due = {};
    int descriptor = -1;
  };

  Schedule() { Observe(alarm_, kNoEvent); }

  int GetDescriptor() const { return epoll_; }
  EventLoop& GetLoop() const { return *loop_; }

  EventLoop* SetLoop(EventLoop* loop) {
    const std::lock_guard lock(mutex_);
    EventLoop* previous = loop_.exchange(loop ? loop : &poll_loop_);
    const Milliseconds shift = GetLoop().Now() - previous->Now();
    for (const auto& [id, event] : events_) {
      const bool queued = queue_.erase({event->due, id}) != 0;
      event->due += shift;
      if (queued) Enqueue(id, *event);
    }
    return previous;
  }

  EventId Add(Event event) {
    const std::lock_guard lock(mutex_);
    const EventId id = NextId();
    if (event.kind != Event::Kind::Watch) {
      event.due = GetLoop().Now() + event.interval;
      Enqueue(id, event);
    } else if (!Observe(event.descriptor, id)) {
      return kNoEvent;
    }
    events_.emplace(id, std::make_shared<Event>(std::move(event)));
    return id;
  }

  bool Cancel(EventId id) {
    std::shared_ptr<Event> event;  // What its callback holds is destroyed outside the lock.
    const std::lock_guard lock(mutex_);
    event = Find(id);
    if (!event) return false;
    events_.erase(id);
    if (event->kind == Event::Kind::Watch) epoll_ctl(epoll_, EPOLL_CTL_DEL, event->descriptor, nullptr);
    if (queue_.erase({event->due, id}) != 0) SetAlarm();
    return true;
  }

  std::optional<Milliseconds> GetTimeToNext() {
    const std::lock_guard lock(mutex_);
    return TimeToNext();
  }

  // Only what is ready at the start is run, so that a callback which posts again cannot hold the loop for ever.
  void Dispatch() {
    for (const EventId id : ListReady()) {
      if (const auto event = Begin(id)) {
        event->callback();
        if (event->kind == Event::Kind::Timer) Repeat(id, *event);
      }
    }
  }

 private:
  static constexpr int kWatchesPerRound = 32;

  EventId NextId() {
    do {
      ++last_id_;
    } while (last_id_ == kNoEvent || events_.contains(last_id_));
    return last_id_;
  }

  std::shared_ptr<Event> Find(EventId id) const {
    const auto found = events_.find(id);
    return found == events_.end() ? nullptr : found->second;
  }

  bool Observe(int descriptor, EventId id) const {
    epoll_event readable{EPOLLIN, {.u32 = id}};
    return epoll_ctl(epoll_, EPOLL_CTL_ADD, descriptor, &readable) == 0;
  }

  void Enqueue(EventId id, const Event& event) {
    queue_.emplace(event.due, id);
    SetAlarm();
  }

  std::optional<Milliseconds> TimeToNext() const {
    if (queue_.empty()) return std::nullopt;
    return std::max(queue_.begin()->first - GetLoop().Now(), Milliseconds::zero());
  }

  // Setting the alarm also silences it if it has rung.
  void SetAlarm() const {
    itimerspec setting{};
    if (const auto delay = TimeToNext()) {
      const auto seconds = std::chrono::floor<std::chrono::seconds>(*delay);
      // A delay of zero would switch it off.
      setting.it_value = {seconds.count(), std::chrono::nanoseconds(*delay - seconds).count() + 1};
    }
    timerfd_settime(alarm_, 0, &setting, nullptr);
  }

  std::vector<EventId> ListReady() {
    const std::lock_guard lock(mutex_);
    SetAlarm();
    std::vector<EventId> ready;
    const Milliseconds now = GetLoop().Now();
    for (const auto& [due, id] : queue_) {
      if (due > now) break;
      ready.push_back(id);
    }
    std::array<epoll_event, kWatchesPerRound> readable;
    const int count = epoll_wait(epoll_, readable.data(), kWatchesPerRound, 0);
    for (int i = 0; i < count; ++i) ready.push_back(readable[i].data.u32);
    return ready;
  }

  // Takes the event off the queue for the time that it runs. Null when an earlier callback has cancelled it, or has
  // dealt with it in a nested loop.
  std::shared_ptr<Event> Begin(EventId id) {
    const std::lock_guard lock(mutex_);
    auto event = Find(id);
    if (!event) return nullptr;
    if (event->kind == Event::Kind::Watch) {
      pollfd watched{event->descriptor, POLLIN, 0};
      return poll(&watched, 1, 0) > 0 ? event : nullptr;
    }
    if (event->due > GetLoop().Now() || queue_.erase({event->due, id}) == 0) return nullptr;
    if (event->kind == Event::Kind::Call) events_.erase(id);
    SetAlarm();
    return event;
  }

  void Repeat(EventId id, Event& timer) {
    const std::lock_guard lock(mutex_);
    if (!events_.contains(id)) return;
    const Milliseconds now = GetLoop().Now();
    timer.due += timer.interval;
    if (timer.due <= now) timer.due = now + timer.interval;
    Enqueue(id, timer);
  }

  const int epoll_ = epoll_create1(EPOLL_CLOEXEC);
  const int alarm_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
  PollLoop poll_loop_;
  std::atomic<EventLoop*> loop_ = &poll_loop_;

  std::mutex mutex_;
  EventId last_id_ = kNoEvent;
  std::map<EventId, std::shared_ptr<Event>> events_;
  std::set<std::pair<Milliseconds, EventId>> queue_;
};

// Never destroyed, so that static objects can still cancel their events. A forked child starts afresh: the
// descriptors that it inherits would go on serving its parent.
Schedule& GetSchedule() {
  alignas(Schedule) static std::byte storage[sizeof(Schedule)];
  static Schedule* const schedule = [] {
    pthread_atfork(nullptr, nullptr, [] { new (storage) Schedule; });
    return new (storage) Schedule;
  }();
  return *schedule;
}

using Kind = Schedule::Event::Kind;

}  // namespace

EventId StartTimer(Milliseconds interval, EventCallback callback) {
  return GetSchedule().Add(
      {.kind = Kind::Timer, .callback = std::move(callback), .interval = std::max(interval, Milliseconds(1))});
}

EventId WatchDescriptor(int descriptor, EventCallback callback) {
  return GetSchedule().Add({.kind = Kind::Watch, .callback = std::move(callback), .descriptor = descriptor});
}

EventId PostCall(EventCallback callback) {
  return GetSchedule().Add({.kind = Kind::Call, .callback = std::move(callback)});
}

bool CancelEvent(EventId id) { return GetSchedule().Cancel(id); }

Milliseconds GetEventTime() { return GetSchedule().GetLoop().Now(); }

bool RunEventLoopUntil(const std::function<bool()>& done) {
  while (!done()) {
    if (!GetSchedule().GetLoop().Step()) return done();
  }
  return true;
}

void DispatchEvents() { GetSchedule().Dispatch(); }

int GetEventDescriptor() { return GetSchedule().GetDescriptor(); }

std::optional<Milliseconds> GetTimeToNextEvent() { return GetSchedule().GetTimeToNext(); }

Milliseconds EventLoop::Now() const {
  return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

EventLoop* SetEventLoop(EventLoop* loop) { return GetSchedule().SetLoop(loop); }

}  // namespace tq::os
