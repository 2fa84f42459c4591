#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBackend.h"
#include "host/SimulatedHost.h"

namespace skytest {

// The Java side as the program has it, for the length of a test: the simulated host behind a
// recording backend, installed in the bridge.
struct JavaHost {
  explicit JavaHost(std::shared_ptr<engine::Clock> clock, host::HostConfig config = {})
      : host(std::make_shared<host::SimulatedHost>(std::move(config), std::move(clock))),
        java(std::make_shared<engine::RecordingJavaBackend>(host)) {
    engine::JavaBridge::SetBackend(java);
  }
  ~JavaHost() {
    engine::JavaBridge::SetBackend(nullptr);
    host->Shutdown();
  }
  JavaHost(const JavaHost&) = delete;
  JavaHost& operator=(const JavaHost&) = delete;

  std::shared_ptr<host::SimulatedHost> host;
  std::shared_ptr<engine::RecordingJavaBackend> java;
};

}  // namespace skytest
