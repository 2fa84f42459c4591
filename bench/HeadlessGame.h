/*
 * Boots an engine without window, sound or drawing, gives it a saved board, loads the scene and
 * steps it once. Construction and destruction both reset process-wide state, the singletons and
 * the Java bridge's backend, so only one instance may exist at a time. A failed load does not
 * throw: callers must check Ok before they touch the game's singletons.
 */
#pragma once

// The main scene as the headless program runs it, on an in-memory settings store: for the battle
// benchmarks.
#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "host/SimulatedHost.h"

class HeadlessGame {
 public:
  // Boots with a saved board ("GridInfo" JSON) and runs the first frame.
  explicit HeadlessGame(const std::string& gridInfo) {
    engine::Log::SetConsoleEnabled(false);
    SingletonRegistry::ResetAll();
    auto store = std::make_shared<engine::MemorySettingsStore>();
    // Stored before the engine exists, so the board is already there when the scene loads.
    store->SetString("GridInfo", gridInfo);
    host_ = std::make_shared<host::SimulatedHost>(host::HostConfig{});
    engine::JavaBridge::SetBackend(host_);
    engine::EngineConfig config;
    config.settings = store;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->AddService(std::make_unique<engine::EventSystem>());
    engine_->AddService(std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioBackend>()));
    engine_->AddService(std::make_unique<engine::NullRenderer>());
    ok_ = engine_->GetScene().LoadScene("Scenes/Main");
    if (ok_) engine_->Tick(1.0f / 60.0f);
  }
  ~HeadlessGame() {
    engine_->Quit();
    engine_.reset();
    host_->Shutdown();
    engine::JavaBridge::SetBackend(nullptr);
    // Singletons go last, after the engine, so that a later instance starts without this one's
    // state.
    SingletonRegistry::ResetAll();
  }
  // This rules out moving as well; a moved-from object would have no engine for the destructor to
  // quit.
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  bool Ok() const { return ok_; }
  engine::Engine& Engine() { return *engine_; }

 private:
  std::shared_ptr<host::SimulatedHost> host_;
  std::unique_ptr<engine::Engine> engine_;
  bool ok_ = false;
};
