// One headless frame with 10,000 active behaviours and 5,000 running tweens (budget: under 1 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Behavior.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

// A behaviour with a small per-frame step, like a board cell or a pooled drop.
class Spinner : public engine::Behavior {
  SKY_COMPONENT(Spinner)

 public:
  float angle = 0.0f;

 protected:
  void Update() override { angle += 1.0f; }
};
SKY_REGISTER_COMPONENT(Spinner);

void BM_EngineFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine eng;
  engine::Scene& scene = eng.GetScene();
  engine::SceneObject* root = scene.CreateObject("Root");
  for (int i = 0; i < 10000; ++i) {
    engine::SceneObject* o = scene.CreateObject("Item", &root->GetTransform());
    o->AddComponent<Spinner>();
    if (i < 5000) {
      engine::Tweens::LocalMove(o->GetTransform(), {100.0f, 200.0f, 0.0f}, 1.0f)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetEase(engine::Ease::InOutSine);
    }
  }
  eng.Tick(1.0f / 60.0f);  // starts
  for (auto _ : state) eng.Tick(1.0f / 60.0f);
  state.counters["behaviours"] = static_cast<double>(scene.BehaviorUpdateCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
