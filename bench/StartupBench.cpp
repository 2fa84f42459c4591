// Start to first frame, as the headless program does it: the SQLite settings store, the simulated
// host, the main scene with every table, and one frame. Budget: 300 ms; headless memory: 64 MB
// (the peak resident size is reported with the figure).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "host/SimulatedHost.h"

namespace {

namespace fs = std::filesystem;

// Each iteration is a start from nothing: the singletons and the settings file of the previous one
// are removed while the clock is stopped.
void BM_StartToFirstFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  std::string pattern = (fs::temp_directory_path() / "skyhull-startup-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  for (auto _ : state) {
    state.PauseTiming();
    SingletonRegistry::ResetAll();
    fs::remove(dir / "settings.db");
    state.ResumeTiming();

    std::string error;
    engine::EngineConfig config;
    config.settings = engine::SqliteSettingsStore::Open(dir / "settings.db", error);
    auto host = std::make_shared<host::SimulatedHost>(host::HostConfig{});
    // The bridge is global, so the backend is set anew for each start and cleared at the end of
    // the iteration.
    engine::JavaBridge::SetBackend(host);
    {
      engine::Engine eng(std::move(config));
      eng.AddService(std::make_unique<engine::HttpClient>());
      eng.AddService(std::make_unique<engine::EventSystem>());
      eng.AddService(std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioBackend>()));
      eng.AddService(std::make_unique<engine::NullRenderer>());
      if (!eng.GetScene().LoadScene("Scenes/Main")) state.SkipWithError("the main scene did not load");
      eng.Tick(1.0f / 60.0f);
      benchmark::DoNotOptimize(eng.GetScene().ObjectCount());
      // Stopped before Quit and resumed only after the bridge is cleared, so neither the shutdown
      // nor the engine's destructor at the closing brace is counted.
      state.PauseTiming();
      eng.Quit();
    }
    host->Shutdown();
    engine::JavaBridge::SetBackend(nullptr);
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes, so 65536 reads as 64. It is the peak of the whole process
  // over all the starts, not of a single one.
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  fs::remove_all(dir);
}
// The count is fixed at ten starts instead of being chosen by the library.
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
