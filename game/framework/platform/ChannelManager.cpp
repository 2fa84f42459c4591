/*
 * Asks the Java side for the isGDT flag and logs the result even after a failed call, which leaves
 * the flag as it was.
 */
#include "game/framework/platform/ChannelManager.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"

void ChannelManager::Init() {
  try {
    IsGDT = engine::JavaBridge::Call<bool>(engine::JavaBridge::New(kJavaClass), "isGDT");
  } catch (const engine::JavaError& e) {
    engine::Log::Errorf("ChannelManager.Init: {}", e.what());
  }
  engine::Log::Info(std::string("==> isGDT : ") + (IsGDT ? "True" : "False"));
}
