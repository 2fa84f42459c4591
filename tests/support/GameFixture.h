#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/platform/MemorySettingsStore.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace skytest {

// The engine fixture for game code: resources come from a fresh temporary folder (write them with
// `WriteResource`), the settings store is an in-memory one the test can inspect, and every singleton is
// reset before and after the test.
class GameFixture : public EngineFixture {
 protected:
  GameFixture() { BuildEngine(); }
  ~GameFixture() override { SingletonRegistry::ResetAll(); }

  // Builds the engine anew around `clock` (for instance one that follows the process's TZ rules).
  void UseClock(std::shared_ptr<engine::ManualClock> clock) {
    clock_ = std::move(clock);
    BuildEngine();
  }

  // Writes a resource file, `path` relative to the resource root and with its extension.
  void WriteResource(std::string_view path, std::string_view text) {
    const std::filesystem::path file = resources_.Path() / std::filesystem::path(std::string(path));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  TempDir resources_;
  std::shared_ptr<engine::MemorySettingsStore> store_ = std::make_shared<engine::MemorySettingsStore>();

 private:
  void BuildEngine() {
    SingletonRegistry::ResetAll();
    engine_.reset();
    engine::EngineConfig config;
    config.clock = clock_;
    config.random = random_;
    config.settings = store_;
    config.resourceRoot = resources_.Path();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
};

}  // namespace skytest
