#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Work handed to the main thread from any thread (SDK callbacks, timers, worker threads). Drained
// at the start of every frame, even while the game is paused, in posting order. An item that throws
// is logged; the others still run. Items posted while draining run in the next frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before this call; answers how many items ran.
  size_t Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> items_;
};

}  // namespace engine
