// The system timer on its own thread: repeating, once, stopped from inside and from outside.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/platform/SystemTimer.h"
#include "engine/platform/ThreadName.h"

namespace {

using namespace std::chrono_literals;

// Counts ticks and lets the test wait for a number of them (waiting on the event, not on time).
struct Ticks {
  std::mutex m;
  std::condition_variable cv;
  int count = 0;
  std::vector<std::string> threads;
  void Tick() {
    std::lock_guard lock(m);
    ++count;
    threads.push_back(engine::ThreadName::Current());
    cv.notify_all();
  }
  void WaitFor(int n) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return count >= n; });
  }
  int Count() {
    std::lock_guard lock(m);
    return count;
  }
};

TEST(SystemTimerThreadsTest, RepeatsOnItsOwnThreadUntilStopped) {
  engine::SystemTimer timer(60s, "anti-addiction");
  EXPECT_EQ(timer.Interval(), 60s);
  timer.SetInterval(1ms);  // the tests' period
  Ticks ticks;
  timer.AddElapsed([&] { ticks.Tick(); });
  EXPECT_FALSE(timer.Enabled());
  timer.Start();
  EXPECT_TRUE(timer.Enabled());
  ticks.WaitFor(5);
  timer.Stop();
  EXPECT_FALSE(timer.Enabled());
  const int atStop = ticks.Count();
  timer.Start();  // a stopped timer starts again
  ticks.WaitFor(atStop + 2);
  timer.Stop();
  const int final = ticks.Count();
  std::lock_guard lock(ticks.m);
  EXPECT_EQ(ticks.count, final);  // nothing after Stop returned
  for (const auto& t : ticks.threads) EXPECT_EQ(t, "anti-addiction");
}

TEST(SystemTimerThreadsTest, AHandlerMayStopItsOwnTimerAndAOneShotStopsByItself) {
  engine::SystemTimer timer(1ms);
  Ticks ticks;
  timer.AddElapsed([&] {
    ticks.Tick();
    if (ticks.Count() == 3) timer.Stop();  // the check that found its result
  });
  timer.Start();
  ticks.WaitFor(3);
  while (timer.Enabled()) std::this_thread::yield();
  EXPECT_EQ(ticks.Count(), 3);

  engine::SystemTimer once(1ms);
  Ticks single;
  once.SetAutoReset(false);
  once.AddElapsed([&] { single.Tick(); });
  once.Start();
  single.WaitFor(1);
  while (once.Enabled()) std::this_thread::yield();
  EXPECT_EQ(single.Count(), 1);
}

TEST(SystemTimerThreadsTest, StopWaitsForARunningHandler) {
  engine::SystemTimer timer(1ms);
  std::mutex m;
  std::condition_variable cv;
  bool inside = false, release = false, finished = false;
  timer.AddElapsed([&] {
    std::unique_lock lock(m);
    if (finished) return;
    inside = true;
    cv.notify_all();
    cv.wait(lock, [&] { return release; });
    finished = true;
  });
  timer.Start();
  {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return inside; });
  }
  std::thread releaser([&] {
    std::lock_guard lock(m);
    release = true;
    cv.notify_all();
  });
  timer.Stop();
  {
    std::lock_guard lock(m);
    EXPECT_TRUE(finished);
  }
  releaser.join();
}

}  // namespace
