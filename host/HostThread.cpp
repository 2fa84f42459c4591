/*
 * Runs queued work on one thread, with a single mutex guarding the queue and both flags. The lock
 * is let go while an item runs, so work may post more work to its own thread.
 */
#include "host/HostThread.h"

#include "engine/core/Log.h"
#include "engine/platform/ThreadName.h"

namespace host {

HostThread::HostThread(std::string name) : name_(std::move(name)) {
  thread_ = std::thread([this] { Run(); });
}

HostThread::~HostThread() { Stop(); }

void HostThread::Post(std::function<void()> work) {
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

void HostThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // A running item has already left the queue, so busy_ is needed to see it; waiting from inside
  // an item would therefore never end.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void HostThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // A thread cannot join itself, so Stop called from its own work only sets the flag.
  if (thread_.joinable() && !IsCurrent()) thread_.join();
}

void HostThread::Run() {
  engine::ThreadName::SetCurrent(name_);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and nothing left
    {
      auto work = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      try {
        work();
      } catch (const std::exception& e) {
        engine::Log::Errorf("{}: work failed: {}", name_, e.what());
      }
    }  // the work's captures go before the lock is taken again
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace host
