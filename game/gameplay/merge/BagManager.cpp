/*
 * Holds ships waiting for room on the board and saves their ids whenever the list changes.
 * OnUpdate counts down to CheckBag, which offers the ships to the board and drops those it takes.
 */
#include "game/gameplay/merge/BagManager.h"

#include "engine/core/Log.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/gameplay/merge/MergeGridController.h"

BagManager::BagManager() {
  if (!PrefsUtils::IsExist(BAG_INFO)) return;
  const std::optional<std::vector<int>> ids = PrefsUtils::GetObject<std::vector<int>>(BAG_INFO);
  if (!ids) return;
  for (int id : *ids) {
    if (const BattleshipData* ship = ShooterDataManager::Instance().getDictData<BattleshipData>(id, false)) {
      ShipList.push_back(ship);
    } else {
      engine::Log::Warningf("BagManager: the saved bag holds ship {}, which does not exist; dropped", id);
    }
  }
}

void BagManager::Add(const BattleshipData& ship) {
  // New ships go to the front and CheckBag starts from the back, so the longest-waiting ship is
  // placed first.
  ShipList.insert(ShipList.begin(), &ship);
  Save();
}

void BagManager::OnUpdate(float delta) {
  TimeTick -= delta;
  if (TimeTick >= 0.0f) return;
  TimeTick = CHECK_INTERVAL;
  CheckBag();
}

void BagManager::CheckBag() {
  MergeGridController* board = MergeGridController::Instance();
  if (ShipList.empty() || !board) return;
  bool placed = false;
  // Going backwards keeps erasing simple: removing index 2 shifts only entries already visited,
  // and 1 and 0 stay put.
  for (size_t i = ShipList.size(); i-- > 0;) {
    if (!board->SpawnCanon(ShipList[i]->Id)) continue;
    ShipList.erase(ShipList.begin() + static_cast<std::ptrdiff_t>(i));
    placed = true;
  }
  if (placed) Save();
}

void BagManager::Save() const {
  std::vector<int> ids;
  ids.reserve(ShipList.size());
  // Ids are stored in list order, so the waiting order survives a reload.
  for (const BattleshipData* ship : ShipList) ids.push_back(ship->Id);
  PrefsUtils::SetObject(BAG_INFO, ids);
}
