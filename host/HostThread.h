#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace host {

// A thread of the simulated host (the Android UI thread, an SDK's callback thread) that runs posted
// work one item at a time, in posting order. Work that throws is logged; the thread goes on.
class HostThread {
 public:
  explicit HostThread(std::string name);
  ~HostThread();  // runs what is queued, then joins
  HostThread(const HostThread&) = delete;
  HostThread& operator=(const HostThread&) = delete;

  const std::string& Name() const { return name_; }
  // Queues `work`; ignored once the thread has stopped.
  void Post(std::function<void()> work);
  // Blocks until everything posted before the call has run (not from this thread itself).
  void WaitIdle();
  // Runs what is queued, then ends the thread. Idempotent.
  void Stop();
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Run();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace host
