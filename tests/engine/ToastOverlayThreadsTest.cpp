// Toasts handed to the overlay from other threads while frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/ToastOverlay.h"
#include "tests/support/EngineFixture.h"

namespace {

// Four threads queue forty numbered toasts apiece while the test thread steps frames and notes
// what is showing after each step. The texts have the form thread:index, so the record can be
// split by thread and checked for gaps, repeats and order, while the interleaving between threads
// stays open.
class ToastOverlayThreadsTest : public skytest::EngineFixture {};

TEST_F(ToastOverlayThreadsTest, EveryToastShowsOnceInTheOrderEachThreadGaveThem) {
  auto* overlay = Eng().AddService(std::make_unique<engine::ToastOverlay>());
  constexpr int kThreads = 4;
  constexpr int kToasts = 40;
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kToasts; ++i) overlay->Show(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  go = true;
  // Each frame is longer than a toast, so every frame shows the next one.
  std::map<int, std::vector<int>> shown;
  auto record = [&] {
    const std::string& current = overlay->Current();
    // Early frames may run before a writer has queued anything.
    if (current.empty()) return;
    // "2:17" is filed as 17 under thread 2.
    const size_t colon = current.find(':');
    shown[std::stoi(current.substr(0, colon))].push_back(std::stoi(current.substr(colon + 1)));
  };
  // These 80 frames overlap with the writers but cannot show all 160 toasts; the rest drain after
  // the join, when nothing is added any more.
  for (int frame = 0; frame < kThreads * kToasts / 2; ++frame) {
    Step(1, engine::ToastOverlay::kShowSeconds + 0.01f);
    record();
  }
  for (auto& t : threads) t.join();
  while (overlay->Waiting() > 0) {
    Step(1, engine::ToastOverlay::kShowSeconds + 0.01f);
    record();
  }
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(shown[t].size(), static_cast<size_t>(kToasts)) << "thread " << t;
    for (int i = 0; i < kToasts; ++i) EXPECT_EQ(shown[t][static_cast<size_t>(i)], i) << "thread " << t;
  }
}

}  // namespace
