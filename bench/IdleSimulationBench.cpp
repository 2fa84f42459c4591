// Headless play of an idle board: the new player's board (one ship in storage, none firing) left alone
// while the monsters come down level after level and the stage restarts, at the headless program's
// coarsest frame step (1/3 s, the engine's cap). Budget: at least 1,000 seconds of play per second.
#include <benchmark/benchmark.h>

#include "bench/HeadlessGame.h"

namespace {

constexpr float kFrame = 1.0f / 3.0f;
constexpr int kFramesPerRun = 3 * 600;  // ten minutes of play

void BM_IdleSimulation(benchmark::State& state) {
  HeadlessGame game(R"([{"itemId":10001,"gridId":0}])");
  if (!game.Ok()) {
    state.SkipWithError("the main scene did not load");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerRun; ++i) game.Engine().Tick(kFrame);
  }
  const double played = static_cast<double>(state.iterations()) * kFramesPerRun * kFrame;
  state.counters["x_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleSimulation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
