#pragma once

#include "engine/render/Sprite.h"
#include "game/framework/singleton/Singleton.h"

// The game's resource helper; the root creates it during start-up.
class GameResourceManager : public Singleton<GameResourceManager> {
  SKY_SINGLETON(GameResourceManager)

 public:
  static constexpr const char* kDefaultShip = "Altas/Ships/Ship10001";

  // Nothing to prepare.
  void Init() {}
  // The picture of ship `id` (its row's `ShipImage` under "Altas/Ships/"); the first ship's picture,
  // after a log line, when the row or the picture is missing.
  engine::SpriteRef GetCannonSprite(int id) const;

 private:
  GameResourceManager() = default;
};
