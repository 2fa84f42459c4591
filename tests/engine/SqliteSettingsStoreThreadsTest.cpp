// The SQLite settings store written from several threads while another thread saves.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

namespace {

// Four writer threads set integers and one shared string on a single store while the main thread
// keeps calling Save, and then the file is reopened and compared with what the store held in
// memory. Integer keys carry the thread number, so a writer can read its own value back at once;
// only "shared" is written by several threads.
TEST(SqliteSettingsStoreThreadsTest, ConcurrentWritesAndSavesLoseNothing) {
  skytest::TempDir dir;
  const auto file = dir.Path() / "settings.db";
  std::string error;
  auto store = engine::SqliteSettingsStore::Open(file, error);
  ASSERT_TRUE(store) << error;
  constexpr int kThreads = 4;
  constexpr int kWrites = 500;
  std::atomic<int> done{0};
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < kWrites; ++i) {
        const std::string key = "t" + std::to_string(t) + "." + std::to_string(i % 50);
        store->SetInt(key, i);
        if (i % 7 == 0) store->SetString("shared", key);
        EXPECT_EQ(store->GetInt(key, -1), i);
      }
      ++done;
    });
  }
  while (done < kThreads) store->Save();  // the frame loop saving meanwhile
  for (auto& w : writers) w.join();
  store->Save();
  const auto memory = store->Keys();
  // The first store is gone before the file is opened again, so the second one has to load its
  // keys from the file.
  store.reset();

  auto reopened = engine::SqliteSettingsStore::Open(file, error);
  ASSERT_TRUE(reopened) << error;
  EXPECT_EQ(reopened->Keys(), memory);
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < 50; ++k) {
      // The last write to slot k is the largest i below 500 with i % 50 == k, which is 450 + k:
      // slot 7 ends at 457.
      EXPECT_EQ(reopened->GetInt("t" + std::to_string(t) + "." + std::to_string(k)), kWrites - 50 + k);
    }
  }
  EXPECT_TRUE(reopened->Has("shared"));
}

}  // namespace
