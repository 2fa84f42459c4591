// An offscreen frame of a full screen of 300 images and 100 texts, unchanged between frames
// (budget: under 4 ms). Also the frame's build alone (layout, sorting), which pointer input repeats.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Assets.h"
#include "engine/render/Frame.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace {

// One of the game's own pictures: a missing one would measure the framed placeholder instead.
constexpr const char* kCellSprite = "UI/btn_blue";

// A 15 x 20 grid of 48 x 64 images covering the 720 x 1280 screen, every third one half transparent,
// and 100 short Chinese texts over them.
void BuildScreen(engine::Scene& scene) {
  engine::SceneObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<engine::UiRect>();
  canvas->AddComponent<engine::Canvas>();
  for (int i = 0; i < 300; ++i) {
    engine::SceneObject* o = scene.CreateObject("Cell", &canvas->GetTransform());
    auto* rect = o->AddComponent<engine::UiRect>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({48, 64});
    rect->SetAnchoredPosition({static_cast<float>(i % 15) * 48.0f, static_cast<float>(i / 15) * 64.0f});
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(std::string_view(kCellSprite));
    if (i % 3 == 0) image->SetColor(engine::Color(1, 1, 1, 0.5f));
  }
  for (int i = 0; i < 100; ++i) {
    engine::SceneObject* o = scene.CreateObject("Label", &canvas->GetTransform());
    auto* rect = o->AddComponent<engine::UiRect>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({144, 40});
    rect->SetAnchoredPosition({static_cast<float>(i % 5) * 144.0f, static_cast<float>(i / 5) * 64.0f});
    auto* text = o->AddComponent<engine::Text>();
    text->SetText(fmt::format("金币 +{}", i * 37));
    text->SetFontSize(24);
    text->alignment = engine::TextAnchor::MiddleCenter;
  }
}

void BM_OffscreenFrame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine eng;
  auto* renderer = eng.AddService(std::make_unique<engine::OffscreenRenderer>(720, 1280));
  BuildScreen(eng.GetScene());
  if (!engine::Assets::Get().LoadSprite(kCellSprite)) {
    state.SkipWithError("the cell picture is missing; set SKYHULL_RESOURCES to the game's resources");
    return;
  }
  eng.Tick(1.0f / 60.0f);  // uploads textures, rasterises the texts
  for (auto _ : state) {
    renderer->DrawFrame();
  }
  state.counters["commands"] = static_cast<double>(renderer->LastDrawList().Commands().size());
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_FrameBuild(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Engine eng;
  BuildScreen(eng.GetScene());
  eng.Tick(1.0f / 60.0f);
  engine::Frame frame;
  for (auto _ : state) {
    frame.Build(eng.GetScene());
    benchmark::DoNotOptimize(frame.Entries().data());
  }
}
BENCHMARK(BM_FrameBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
