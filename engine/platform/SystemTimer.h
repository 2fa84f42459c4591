#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A system timer that raises `Elapsed` every interval on a thread of its own (default 60 s), once or
// repeating. Handlers run on that thread; what touches the game goes through the main-thread queue.
// A handler may stop the timer from inside. `Stop` from another thread returns once no handler runs.
class SystemTimer {
 public:
  explicit SystemTimer(std::chrono::milliseconds interval = std::chrono::seconds(60), std::string name = "timer");
  ~SystemTimer();
  SystemTimer(const SystemTimer&) = delete;
  SystemTimer& operator=(const SystemTimer&) = delete;

  // Adds a handler; handlers run in the order added.
  void AddElapsed(std::function<void()> handler);
  void SetInterval(std::chrono::milliseconds interval);
  std::chrono::milliseconds Interval() const;
  // Repeats (true) or raises once and stops (false). Default: repeating.
  void SetAutoReset(bool autoReset);
  // Starts counting a full interval from now; starting a running timer restarts the count.
  void Start();
  void Stop();
  bool Enabled() const;

 private:
  void Run(uint64_t generation);

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable stopped_;
  std::vector<std::function<void()>> handlers_;
  std::chrono::milliseconds interval_;
  bool autoReset_ = true;
  bool enabled_ = false;
  bool firing_ = false;
  uint64_t generation_ = 0;  // each Start begins a new one; an older thread ends quietly
  std::thread::id firingThread_;
  std::vector<std::thread> threads_;
};

}  // namespace engine
