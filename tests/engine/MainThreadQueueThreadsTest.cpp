// The main-thread queue fed from several threads.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace {

// Posts numbered items from six threads while the main thread drains, then checks the count and
// the order per producer. Drain runs items on the calling thread and returns how many it took,
// failed ones included.
TEST(MainThreadQueueThreadsTest, NoLossFifoPerProducerAndAThrowingItemDropsNothing) {
  engine::Log::SetConsoleEnabled(false);
  engine::CaptureLogSink log;
  engine::MainThreadQueue queue;
  constexpr int kProducers = 6;
  constexpr int kItems = 2000;
  std::map<int, std::vector<int>> seen;  // touched only on this (the main) thread
  std::atomic<bool> go{false};
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&, p] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kItems; ++i) {
        // The indices are copied because the item runs after the loop has moved on. Recording
        // before the throw keeps failed items in the sequence.
        queue.Post([&seen, p, i] {
          seen[p].push_back(i);
          if (i % 500 == 0) throw std::runtime_error("item failed");
        });
      }
    });
  }
  go = true;
  size_t drained = 0;
  // Drain while the producers are still posting, like frames do.
  while (drained < static_cast<size_t>(kProducers * kItems)) drained += queue.Drain();
  for (auto& t : producers) t.join();
  // The loop has already counted 12000 items, so a duplicate would show up here as a surplus.
  drained += queue.Drain();

  EXPECT_EQ(drained, static_cast<size_t>(kProducers * kItems));
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(seen[p].size(), static_cast<size_t>(kItems)) << "producer " << p;
    for (int i = 0; i < kItems; ++i) ASSERT_EQ(seen[p][static_cast<size_t>(i)], i) << "producer " << p;
  }
  // Items 0, 500, 1000 and 1500 throw: four per producer, 24 in all.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "item failed"), kProducers * (kItems / 500));
  engine::Log::SetConsoleEnabled(true);
}

TEST(MainThreadQueueThreadsTest, ItemsPostedWhileDrainingWaitForTheNextDrain) {
  engine::MainThreadQueue queue;
  int runs = 0;
  queue.Post([&] {
    ++runs;
    queue.Post([&] { ++runs; });
  });
  // Leaving the inner item for later means that an item which posts itself again cannot trap Drain
  // in an endless loop.
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(runs, 2);
}

}  // namespace
