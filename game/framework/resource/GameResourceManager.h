#pragma once

#include "game/framework/singleton/Singleton.h"

// The game's resource helper; the root creates it during start-up.
class GameResourceManager : public Singleton<GameResourceManager> {
  SKY_SINGLETON(GameResourceManager)

 public:
  // Nothing to prepare.
  void Init() {}

 private:
  GameResourceManager() = default;
};
