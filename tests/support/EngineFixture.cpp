/*
 * Builds an engine whose clock and random numbers the test controls, ticks it by hand, and
 * restores the console setting it found.
 */
#include "tests/support/EngineFixture.h"

namespace skytest {

EngineFixture::EngineFixture() : consoleWasOn_(engine::Log::ConsoleEnabled()) {
  engine::Log::SetConsoleEnabled(false);
  clock_ = std::make_shared<engine::ManualClock>(1'700'000'000'000LL, 8 * 3600);
  random_ = std::make_shared<engine::ScriptedRandom>();
  engine::EngineConfig config;
  config.clock = clock_;
  config.random = random_;
  engine_ = std::make_unique<engine::Engine>(std::move(config));
}

EngineFixture::~EngineFixture() {
  // Goes first, so that lines logged during teardown stay off the console.
  engine_.reset();
  engine::Log::SetConsoleEnabled(consoleWasOn_);
}

void EngineFixture::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) engine_->Tick(dt);
}

}  // namespace skytest
