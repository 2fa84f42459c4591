#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace skytest {

// A headless engine with a driven clock and scripted random numbers; console output is muted and
// every log line is captured.
class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  engine::Engine& Eng() { return *engine_; }
  engine::Scene& GetScene() { return engine_->GetScene(); }
  // Runs `frames` frames of `dt` seconds each.
  void Step(int frames = 1, float dt = 1.0f / 60.0f);

  std::shared_ptr<engine::ManualClock> clock_;
  std::shared_ptr<engine::ScriptedRandom> random_;
  engine::CaptureLogSink log_;
  std::unique_ptr<engine::Engine> engine_;

 private:
  bool consoleWasOn_;
};

}  // namespace skytest
