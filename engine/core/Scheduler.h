#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class Time;

// Delayed calls and coroutines, each bound to a host object: when the host dies its work is dropped
// without running. Coroutines also stop when their host behaviour is disabled. The global host never
// dies, for work that must outlive any view.
class Scheduler {
 public:
  using TimerId = uint64_t;

  explicit Scheduler(const Time& time);
  ~Scheduler();

  // The process-wide host.
  Object& GlobalHost() { return *globalHost_; }

  // Calls `fn` once `seconds` of engine (or real) time have passed, at the frame's scheduler step.
  TimerId Delay(const Object& host, float seconds, std::function<void()> fn, bool realTime = false);
  // The same under a name, so that it can be cancelled or tested by name.
  TimerId Delay(const Object& host, std::string name, float seconds, std::function<void()> fn, bool realTime = false);
  // Repeats every `interval` seconds after the first call at `seconds`.
  TimerId Repeat(const Object& host, std::string name, float seconds, float interval, std::function<void()> fn,
                 bool realTime = false);
  void Cancel(TimerId id);
  void Cancel(const Object& host, std::string_view name);
  void CancelAll(const Object& host);
  bool IsPending(const Object& host, std::string_view name) const;
  size_t PendingTimers() const;

  void StartCoroutine(const Object& host, Coroutine coroutine);
  void StopCoroutines(const Object& host);
  size_t RunningCoroutines() const { return coroutines_.size(); }

  // Step 6 of the frame: due delayed calls, then coroutines.
  void Step();
  // Drops everything (the engine is shutting down).
  void Clear();

 private:
  struct Timer {
    TimerId id;
    std::shared_ptr<LifeToken> host;
    const Object* hostPtr;
    std::string name;
    double due;
    double interval;  // < 0: once
    bool realTime;
    bool cancelled = false;
    std::function<void()> fn;
  };
  struct Running {
    std::shared_ptr<LifeToken> host;
    const Object* hostPtr;
    std::vector<Coroutine::Handle> stack;  // [0] is the started coroutine, back() the innermost
    bool stopped = false;
  };

  TimerId AddTimer(const Object& host, std::string name, float seconds, float interval, std::function<void()> fn,
                   bool realTime);
  void RunTimers(bool realTime);
  template <class Fn>
  void ForEachTimer(Fn&& fn);
  void RunCoroutines();
  // Resumes the innermost coroutine while it can go on; answers false when the whole stack is done.
  bool Advance(Running& running);
  static void DestroyStack(Running& running);

  const Time& time_;
  std::unique_ptr<Object> globalHost_;
  using TimerKey = std::pair<double, TimerId>;
  // Engine-time and real-time timers, each ordered by (due, id).
  std::map<TimerKey, std::unique_ptr<Timer>> timers_[2];
  std::vector<std::unique_ptr<Timer>> running_;  // timers taken out to run in this step
  std::vector<Running> coroutines_;
  TimerId nextId_ = 1;
  bool stepping_ = false;
};

}  // namespace engine
