/*
 * Hands work from any thread to the one that calls Drain, which takes the whole queue in one swap.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(mutex_);
  items_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Items run without the lock, so they may call Post themselves; their work lands in items_ for
    // the next Drain.
    batch.swap(items_);
  }
  for (auto& item : batch) {
    try {
      item();
    } catch (const std::exception& e) {
      Log::Errorf("main-thread item failed: {}", e.what());
    } catch (...) {
      Log::Error("main-thread item failed with an unknown exception");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

}  // namespace engine
