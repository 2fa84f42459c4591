/*
 * Builds the engine's parts, steps them once per frame and takes them down in order. Construction
 * makes the engine current, Tick then runs the frame, and Quit ends it: afterwards Tick and the
 * pause and focus calls return at once. The order of calls in each of these matters, as later
 * steps work on what earlier ones left behind.
 */
#include "engine/core/Engine.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}  // namespace

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_shared<SystemClock>()),
      random_(config.random ? std::move(config.random) : std::make_shared<DefaultRandom>()),
      settings_(config.settings ? std::move(config.settings) : std::make_shared<MemorySettingsStore>()),
      resources_(std::move(config.resourceRoot)),
      screen_(config.screen),
      mainThread_(std::this_thread::get_id()) {
  // Remembers the engine that was current so the destructor can restore it.
  previous_ = gCurrent;
  // Set before the parts below are built, so Engine::Current() already answers in their
  // constructors.
  gCurrent = this;
  scheduler_ = std::make_unique<Scheduler>(time_);
  tweens_ = std::make_unique<TweenManager>();
  scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
  // Does nothing if Quit already ran; the clean-up below is still done.
  Quit();
  // Services may hold work bound to objects; they go before the scene.
  services_.clear();
  tweens_->KillAll();
  scheduler_->Clear();
  scene_.reset();
  // Comes last, so code run while the scene is torn down can still reach this engine.
  gCurrent = previous_;
}

// By index: a hook may add a service (the asset cache is created on first use).
template <class Fn>
void Engine::ForEachService(Fn&& fn) {
  for (size_t i = 0; i < services_.size(); ++i) fn(*services_[i]);
}

Engine& Engine::Current() {
  if (!gCurrent) {
    Log::Error("no engine is running");
    std::abort();
  }
  return *gCurrent;
}

Engine* Engine::TryCurrent() { return gCurrent; }

void Engine::Tick(float rawDeltaSeconds) {
  if (quit_) return;
  time_.BeginFrame(rawDeltaSeconds);
  queue_.Drain();
  ForEachService([&](EngineService& s) { s.PollNetwork(); });
  input_.BeginFrame();
  ForEachService([&](EngineService& s) { s.ProcessInput(); });
  scene_->RunPendingStarts();
  scene_->RunUpdates();
  scheduler_->Step();
  scene_->RunDelayedDestroys(time_.TimeSinceStart());
  tweens_->Step(time_.DeltaTime());
  ForEachService([&](EngineService& s) { s.Flush(); });
  // After the services' Flush, so settings written there are saved in the same frame.
  settings_->Save();
  scene_->FreeDead();
  ForEachService([&](EngineService& s) { s.Render(); });
}

void Engine::SetAppPaused(bool paused) {
  if (quit_) return;
  scene_->BroadcastAppPause(paused);
  ForEachService([&](EngineService& s) { s.OnAppPause(paused); });
  if (paused) settings_->Save();
}

void Engine::SetSettings(std::shared_ptr<SettingsStore> settings) {
  // A null store is ignored, because GetSettings and the saves dereference the pointer.
  if (settings) settings_ = std::move(settings);
}

void Engine::SetAppFocus(bool focused) {
  if (quit_) return;
  scene_->BroadcastAppFocus(focused);
  ForEachService([&](EngineService& s) { s.OnAppFocus(focused); });
}

void Engine::Quit() {
  if (quit_) return;
  // Set before any callback, so a callback that calls Quit again returns at once instead of
  // recursing.
  quit_ = true;
  scene_->BroadcastAppQuit();
  ForEachService([&](EngineService& s) { s.OnQuit(); });
  settings_->Save();
  scene_->DestroyAll();
  // After DestroyAll, so tweens and scheduled calls added by destroy callbacks are dropped too.
  tweens_->KillAll();
  scheduler_->Clear();
  scene_->FreeDead();
  settings_->Save();  // what the destroy callbacks wrote
}

}  // namespace engine
