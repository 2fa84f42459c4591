#pragma once

// A headless engine with the UI services: pointer input, the offscreen renderer and silent audio.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineFixture.h"

namespace skytest {

class UiFixture : public EngineFixture {
 protected:
  UiFixture() {
    events_ = Eng().AddService(std::make_unique<engine::EventSystem>());
    renderer_ = Eng().AddService(std::make_unique<engine::OffscreenRenderer>(720, 1280));
    Eng().AddService(std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioBackend>()));
  }

  // Builds a view from JSON text under the scene's roots.
  engine::SceneObject* View(const std::string& json) {
    engine::SceneObject* root = GetScene().InstantiateJson(engine::Json::parse(json), "Prefabs/Test");
    EXPECT_NE(root, nullptr) << log_.Text();
    return root;
  }
  engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
    engine::Transform* t = root->GetTransform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? &t->GetObject() : nullptr;
  }
  // The pixel at a screen point after the last frame.
  engine::Color Pixel(int x, int y) const { return renderer_->PixelAt(x, y); }

  void Tap(engine::Vector2 p, int pointer = -1, engine::PointerButton button = engine::PointerButton::Left) {
    events_->InjectPointerDown(pointer, p, button);
    events_->InjectPointerUp(pointer, p, button);
    Step();
  }

  engine::EventSystem* events_;
  engine::OffscreenRenderer* renderer_;
};

// Colours compared to the byte.
inline bool Near(engine::Color a, engine::Color b, int tolerance = 3) {
  auto close = [&](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)) <= tolerance; };
  return close(a.R8(), b.R8()) && close(a.G8(), b.G8()) && close(a.B8(), b.B8());
}

}  // namespace skytest
