#include "engine/platform/SystemTimer.h"

#include "engine/core/Log.h"
#include "engine/platform/ThreadName.h"

namespace engine {

SystemTimer::SystemTimer(std::chrono::milliseconds interval, std::string name)
    : name_(std::move(name)), interval_(interval) {}

SystemTimer::~SystemTimer() {
  Stop();
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(threads_);
  }
  for (auto& t : threads) {
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();  // destroyed from its own handler: the thread ends as soon as the handler returns
    } else {
      t.join();
    }
  }
}

void SystemTimer::AddElapsed(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.push_back(std::move(handler));
}

void SystemTimer::SetInterval(std::chrono::milliseconds interval) {
  std::lock_guard lock(mutex_);
  interval_ = interval;
}

std::chrono::milliseconds SystemTimer::Interval() const {
  std::lock_guard lock(mutex_);
  return interval_;
}

void SystemTimer::SetAutoReset(bool autoReset) {
  std::lock_guard lock(mutex_);
  autoReset_ = autoReset;
}

bool SystemTimer::Enabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void SystemTimer::Start() {
  std::vector<std::thread> old;
  {
    std::lock_guard lock(mutex_);
    enabled_ = true;
    const uint64_t generation = ++generation_;
    wake_.notify_all();
    old.swap(threads_);
    threads_.emplace_back([this, generation] { Run(generation); });
  }
  // Threads of earlier runs see the new generation and end; join them, except the one calling (a
  // handler restarting its own timer), which the destructor joins.
  for (auto& t : old) {
    if (t.get_id() == std::this_thread::get_id()) {
      std::lock_guard lock(mutex_);
      threads_.push_back(std::move(t));
    } else {
      t.join();
    }
  }
}

void SystemTimer::Stop() {
  std::unique_lock lock(mutex_);
  enabled_ = false;
  ++generation_;
  wake_.notify_all();
  // From a handler, the timer is simply marked stopped; elsewhere, wait out a running handler.
  if (firingThread_ != std::this_thread::get_id()) stopped_.wait(lock, [this] { return !firing_; });
}

void SystemTimer::Run(uint64_t generation) {
  ThreadName::SetCurrent(name_);
  std::unique_lock lock(mutex_);
  auto due = std::chrono::steady_clock::now() + interval_;
  while (generation_ == generation) {
    if (wake_.wait_until(lock, due, [&] { return generation_ != generation; })) break;
    auto handlers = handlers_;
    firing_ = true;
    firingThread_ = std::this_thread::get_id();
    lock.unlock();
    for (auto& h : handlers) {
      try {
        h();
      } catch (const std::exception& e) {
        Log::Errorf("{}: handler failed: {}", name_, e.what());
      }
    }
    lock.lock();
    firing_ = false;
    firingThread_ = {};
    stopped_.notify_all();
    if (!autoReset_ && generation_ == generation) {
      enabled_ = false;
      ++generation_;
    }
    due += interval_;
  }
}

}  // namespace engine
