#pragma once

// The game's real main scene, headless: the shipped resources, an in-memory settings store, the
// simulated Android host behind a recording Java backend, pointer input, silent audio and an offscreen
// renderer that draws only when asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/JavaHostFixture.h"

namespace skytest {

class MainSceneFixture : public EngineFixture {
 protected:
  MainSceneFixture() : java_(std::make_unique<JavaHost>(clock_)) { BuildEngine(); }
  ~MainSceneFixture() override {
    engine_->Quit();
    java_.reset();  // its SDK threads feed the engine's queue: stop them while the engine still exists
    SingletonRegistry::ResetAll();
  }

  // Loads "Scenes/Main" and runs its first frame (creation, then start).
  void Boot() {
    ASSERT_TRUE(GetScene().LoadScene("Scenes/Main")) << log_.Text();
    Step();
  }

  // Ends the run as the app ends (quit) and starts the game again on the same settings store.
  void Restart() {
    engine_->Quit();
    java_.reset();
    SingletonRegistry::ResetAll();
    BuildEngine();
    java_ = std::make_unique<JavaHost>(clock_);
    Boot();
  }

  engine::SceneObject& Object(const std::string& path) {
    engine::SceneObject* object = GetScene().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
  }

  // The screen point at the middle of a UI object.
  static engine::Vector2 ScreenPointOf(const engine::SceneObject& object) {
    const auto& rect = dynamic_cast<const engine::UiRect&>(object.GetTransform());
    const engine::Vector3 world =
        rect.TransformPoint(engine::Vector3{rect.GetRect().Center().x, rect.GetRect().Center().y, 0});
    const auto* canvas = object.GetComponentInParent<engine::Canvas>(true);
    return engine::WorldToScreen(world, canvas ? canvas->ViewCamera() : nullptr);
  }
  void Tap(const engine::SceneObject& object, int pointer = 0) {
    const engine::Vector2 at = ScreenPointOf(object);
    events_->InjectPointerDown(pointer, at);
    events_->InjectPointerUp(pointer, at);
    Step();
  }
  // Runs frames of 1/60 s until `seconds` of engine time have passed.
  void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  void BuildEngine() {
    SingletonRegistry::ResetAll();
    engine_.reset();
    engine::EngineConfig config;
    config.clock = clock_;
    config.random = random_;
    config.settings = store_;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    events_ = Eng().AddService(std::make_unique<engine::EventSystem>());
    renderer_ = Eng().AddService(std::make_unique<engine::OffscreenRenderer>(720, 1280));
    renderer_->SetDrawEveryFrame(false);
    Eng().AddService(std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioBackend>()));
  }

  std::unique_ptr<JavaHost> java_;
  std::shared_ptr<engine::MemorySettingsStore> store_ = std::make_shared<engine::MemorySettingsStore>();
  engine::EventSystem* events_ = nullptr;
  engine::OffscreenRenderer* renderer_ = nullptr;
};

}  // namespace skytest
