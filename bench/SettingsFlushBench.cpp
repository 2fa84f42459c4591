// 1,000 settings writes in one frame, then the frame's flush: the commit's time (budget 5 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace {

void BM_FlushThousandWrites(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  std::string dir = (std::filesystem::temp_directory_path() / "skyhull-bench-XXXXXX").string();
  // mkdtemp replaces the six X's inside the string itself, so `dir` then holds the real folder
  // name.
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string error;
  auto store = engine::SqliteSettingsStore::Open(std::filesystem::path(dir) / "settings.db", error);
  if (!store) {
    state.SkipWithError(error.c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The frame number goes into every value, so no write repeats what the previous flush stored
    // under that key. Each round makes 334 strings, 333 integers and 333 floats.
    ++frame;
    for (int k = 0; k < 1000; ++k) {
      const std::string key = "key" + std::to_string(k);
      if (k % 3 == 0) {
        store->SetString(key,
                         "{\"itemId\":" + std::to_string(10000 + frame) + ",\"gridId\":" + std::to_string(k) + "}");
      } else if (k % 3 == 1) {
        store->SetInt(key, frame + k);
      } else {
        store->SetFloat(key, static_cast<float>(frame) * 0.5f);
      }
    }
    // Only Save lies between the two clock readings; building the keys and setting the values stay
    // out of the figure.
    auto start = std::chrono::steady_clock::now();
    store->Save();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // The store is closed before its folder is deleted.
  store.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FlushThousandWrites)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
