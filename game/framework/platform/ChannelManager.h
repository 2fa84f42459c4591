#pragma once

#include "game/framework/singleton/TSingleton.h"

// The app's distribution channel, as the app's own Java side reports it.
class ChannelManager : public TSingleton<ChannelManager> {
  SKY_SINGLETON(ChannelManager)

 public:
  static constexpr const char* kJavaClass = "BridgeHelper";

  bool IsGDT = false;

  // Asks BridgeHelper.isGDT and keeps the answer; a bridge failure is logged and keeps false.
  void Init();

 private:
  ChannelManager() = default;
};
