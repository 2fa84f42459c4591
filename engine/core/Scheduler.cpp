/*
 * Runs delayed calls and coroutines on behalf of host objects, once per Step. Timers wait in two
 * ordered maps, one per clock; due ones move to a running list, are called, and go back into the
 * map if they repeat. A coroutine is a stack of frames that Advance resumes from the innermost
 * outwards until one has to wait. Each entry shares its host's life token, so work is dropped once
 * the host is dead. Cancelling a timer only marks it, and the mark is acted on when the timer
 * comes due.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::Scheduler(const Time& time) : time_(time), globalHost_(std::make_unique<Object>()) {}

Scheduler::~Scheduler() { Clear(); }

Scheduler::TimerId Scheduler::Delay(const Object& host, float seconds, std::function<void()> fn, bool realTime) {
  return AddTimer(host, {}, seconds, -1.0f, std::move(fn), realTime);
}

Scheduler::TimerId Scheduler::Delay(const Object& host, std::string name, float seconds, std::function<void()> fn,
                                    bool realTime) {
  return AddTimer(host, std::move(name), seconds, -1.0f, std::move(fn), realTime);
}

Scheduler::TimerId Scheduler::Repeat(const Object& host, std::string name, float seconds, float interval,
                                     std::function<void()> fn, bool realTime) {
  // Clamped because a negative interval means a call that runs once.
  return AddTimer(host, std::move(name), seconds, std::max(interval, 0.0f), std::move(fn), realTime);
}

Scheduler::TimerId Scheduler::AddTimer(const Object& host, std::string name, float seconds, float interval,
                                       std::function<void()> fn, bool realTime) {
  // A NaN due time would break the ordering of the map, so odd delays become zero and run at the
  // next chance.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  const double now = realTime ? time_.RealTimeSinceStart() : time_.TimeSinceStart();
  auto timer = std::make_unique<Timer>();
  timer->id = nextId_++;
  // The shared token can still be read after the host is gone; the raw pointer beside it is only
  // compared, never followed.
  timer->host = host.Life();
  timer->hostPtr = &host;
  timer->name = std::move(name);
  timer->due = now + seconds;
  timer->interval = interval;
  timer->realTime = realTime;
  timer->fn = std::move(fn);
  const TimerId id = timer->id;
  timers_[realTime ? 1 : 0].emplace(TimerKey{timer->due, id}, std::move(timer));
  return id;
}

void Scheduler::Cancel(TimerId id) {
  // Just sets a flag, so a callback may cancel timers, its own repeat included, while the running
  // list is being walked. The entry stays in its map until due.
  ForEachTimer([&](Timer& t) {
    if (t.id == id) t.cancelled = true;
  });
}

void Scheduler::Cancel(const Object& host, std::string_view name) {
  ForEachTimer([&](Timer& t) {
    if (t.hostPtr == &host && t.name == name) t.cancelled = true;
  });
}

void Scheduler::CancelAll(const Object& host) {
  ForEachTimer([&](Timer& t) {
    if (t.hostPtr == &host) t.cancelled = true;
  });
}

template <class Fn>
void Scheduler::ForEachTimer(Fn&& fn) {
  for (auto& map : timers_) {
    for (auto& entry : map) fn(*entry.second);
  }
  for (auto& t : running_) {
    // A repeating timer that was re-armed has been moved back to its map, leaving a null slot
    // here.
    if (t) fn(*t);
  }
}

bool Scheduler::IsPending(const Object& host, std::string_view name) const {
  for (const auto& map : timers_) {
    for (const auto& [key, t] : map) {
      if (t->hostPtr == &host && t->name == name && !t->cancelled && t->host->alive) return true;
    }
  }
  return false;  // a call running right now is no longer pending
}

size_t Scheduler::PendingTimers() const {
  size_t n = 0;
  for (const auto& map : timers_) {
    for (const auto& [key, t] : map) n += (!t->cancelled && t->host->alive) ? 1 : 0;
  }
  return n;
}

void Scheduler::StartCoroutine(const Object& host, Coroutine coroutine) {
  if (!coroutine.Valid()) return;
  if (!host.IsAlive()) return;
  Running running{host.Life(), &host, {coroutine.Release()}, false};
  // Runs the coroutine at once up to its first wait; one that finishes without waiting is never
  // stored.
  if (Advance(running)) {
    coroutines_.push_back(std::move(running));
  } else {
    DestroyStack(running);
  }
}

void Scheduler::StopCoroutines(const Object& host) {
  for (auto& r : coroutines_) {
    if (r.hostPtr == &host) r.stopped = true;
  }
  // During a step the list is being walked by index and a frame may be executing, so entries are
  // only marked and RunCoroutines removes them at its end.
  if (!stepping_) {
    auto it = std::remove_if(coroutines_.begin(), coroutines_.end(), [](Running& r) {
      if (!r.stopped) return false;
      DestroyStack(r);
      return true;
    });
    coroutines_.erase(it, coroutines_.end());
  }
}

void Scheduler::Step() {
  RunTimers(false);
  RunTimers(true);
  RunCoroutines();
}

void Scheduler::RunTimers(bool realTime) {
  const double now = realTime ? time_.RealTimeSinceStart() : time_.TimeSinceStart();
  auto& map = timers_[realTime ? 1 : 0];
  // Take out everything due first: timers added or re-armed while these run wait for the next frame,
  // so a zero delay or interval can never spin within one frame.
  running_.clear();
  // Keys sort by due time and then id, so calls due at the same moment run in the order they were
  // added.
  while (!map.empty() && map.begin()->first.first <= now) {
    running_.push_back(std::move(map.begin()->second));
    map.erase(map.begin());
  }
  for (auto& timer : running_) {
    if (timer->cancelled || !timer->host->alive) continue;
    try {
      timer->fn();
    } catch (const std::exception& e) {
      Log::Errorf("delayed call '{}' failed: {}", timer->name, e.what());
    }
    if (timer->interval >= 0.0 && !timer->cancelled && timer->host->alive) {
      // After a stall a repeating call fires once, not once per missed interval.
      timer->due = std::max(timer->due + timer->interval, now);
      const TimerKey key{timer->due, timer->id};
      map.emplace(key, std::move(timer));
    }
  }
  running_.clear();
}

void Scheduler::RunCoroutines() {
  stepping_ = true;
  // Coroutines started during this step are appended and not resumed before the next frame.
  const size_t count = coroutines_.size();
  for (size_t i = 0; i < count && i < coroutines_.size(); ++i) {
    Running& r = coroutines_[i];
    if (r.stopped || !r.host->alive) {
      r.stopped = true;
      continue;
    }
    if (!Advance(coroutines_[i])) coroutines_[i].stopped = true;
  }
  stepping_ = false;
  auto it = std::remove_if(coroutines_.begin(), coroutines_.end(), [](Running& r) {
    if (!r.stopped) return false;
    DestroyStack(r);
    return true;
  });
  coroutines_.erase(it, coroutines_.end());
}

// True means the stack is waiting and must be kept. False means it finished, failed or lost its
// host, and the caller then destroys whatever frames remain.
bool Scheduler::Advance(Running& running) {
  const long long frame = time_.FrameCount();
  while (!running.stack.empty()) {
    if (running.stopped || !running.host->alive) return false;
    Coroutine::Handle top = running.stack.back();
    auto& p = top.promise();
    if (!top.done()) {
      bool ready = false;
      switch (p.waitKind) {
        case Coroutine::WaitKind::None:
          ready = true;
          break;
        case Coroutine::WaitKind::NextFrame:
          // Needing a later frame makes even a wait of zero seconds last until the next frame.
          ready = frame > p.suspendFrame;
          break;
        case Coroutine::WaitKind::Seconds:
          ready = frame > p.suspendFrame && time_.TimeSinceStart() >= p.waitUntil;
          break;
        case Coroutine::WaitKind::RealSeconds:
          ready = frame > p.suspendFrame && time_.RealTimeSinceStart() >= p.waitUntil;
          break;
        case Coroutine::WaitKind::Until:
          try {
            ready = frame > p.suspendFrame && (!p.predicate || p.predicate());
          } catch (const std::exception& e) {
            Log::Errorf("coroutine wait condition failed: {}", e.what());
            return false;
          }
          break;
        case Coroutine::WaitKind::Nested:
          // The child was pushed when the wait began; reaching here means it has finished.
          ready = !p.nested;
          break;
      }
      if (!ready) return true;
      p.waitKind = Coroutine::WaitKind::None;
      top.resume();
      if (p.error) {
        try {
          std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
          Log::Errorf("coroutine failed: {}", e.what());
        } catch (...) {
          Log::Error("coroutine failed with an unknown exception");
        }
        // An error ends the whole stack: a parent is not resumed and cannot catch what its child
        // threw.
        return false;
      }
      if (!top.done() && p.waitKind == Coroutine::WaitKind::Nested) {
        if (p.nested && !p.nested.done()) {
          running.stack.push_back(p.nested);  // run the child at once, up to its first wait
        } else {
          // A child that is already done never joins the stack, so its frame has to be freed here
          // before the parent goes on.
          if (p.nested) p.nested.destroy();
          p.nested = {};
          p.waitKind = Coroutine::WaitKind::None;
        }
        continue;
      }
      if (!top.done()) return true;
    }
    // `top` finished: hand control back to its parent at once.
    running.stack.pop_back();
    if (running.stack.empty()) {
      top.destroy();
      return false;
    }
    auto& parent = running.stack.back().promise();
    // Unlinked before the child's frame is destroyed, so the parent holds no handle to it and can
    // resume in this same call.
    parent.nested = {};
    parent.waitKind = Coroutine::WaitKind::None;
    top.destroy();
  }
  return false;
}

void Scheduler::DestroyStack(Running& running) {
  // Destroying the outermost frame destroys nothing nested: each frame in the stack is owned here.
  for (auto it = running.stack.rbegin(); it != running.stack.rend(); ++it) {
    if (*it) {
      it->promise().nested = {};
      it->destroy();
    }
  }
  running.stack.clear();
}

void Scheduler::Clear() {
  for (auto& r : coroutines_) DestroyStack(r);
  coroutines_.clear();
  for (auto& map : timers_) map.clear();
}

}  // namespace engine
