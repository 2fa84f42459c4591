/*
 * Finds a ship's sprite through its table row and falls back to a default sprite, noting which
 * step failed so that one log line covers every case.
 */
#include "game/framework/resource/GameResourceManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/resource/ResourceManage.h"

engine::SpriteRef GameResourceManager::GetCannonSprite(int id) const {
  std::string failure;
  if (const BattleshipData* row = ShooterDataManager::Instance().getDictData<BattleshipData>(id)) {
    // The image name is table text, so TablePath checks it before joining it to the folder; a
    // refusal yields no path.
    if (const std::optional<std::string> path = ResourceManage::TablePath("Altas/Ships/", row->ShipImage)) {
      if (engine::SpriteRef sprite = engine::Assets::Get().LoadSprite(*path)) return sprite;
      failure = "no picture " + *path;
    } else {
      failure = "ship " + std::to_string(id) + " names the picture \"" + row->ShipImage + "\"";
    }
  } else {
    failure = "no ship " + std::to_string(id);
  }
  engine::Log::Error("==> GetCannonSprite : " + failure);
  return engine::Assets::Get().LoadSprite(kDefaultShip);
}
