// The first use of a singleton from several threads at once creates exactly one instance.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/framework/singleton/Singleton.h"

namespace {

class Shared : public Singleton<Shared> {
  SKY_SINGLETON(Shared)

 public:
  static inline std::atomic<int> constructed{0};

 private:
  Shared() {
    ++constructed;
    // Give the other threads time to arrive while the first one is still constructing.
    for (int i = 0; i < 1000; ++i) std::this_thread::yield();
  }
};

TEST(SingletonThreadsTest, ConcurrentFirstUseCreatesOneInstance) {
  SingletonRegistry::ResetAll();
  Shared::constructed = 0;
  std::atomic<bool> go{false};
  std::vector<const Shared*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&, i] {
      while (!go) std::this_thread::yield();
      seen[i] = &Shared::Instance();
    });
  }
  go = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(Shared::constructed, 1);
  for (const Shared* s : seen) EXPECT_EQ(s, seen.front());
  SingletonRegistry::ResetAll();
}

}  // namespace
