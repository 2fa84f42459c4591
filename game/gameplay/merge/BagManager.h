#pragma once

#include <string_view>
#include <vector>

#include "game/framework/data/tables/BattleshipData.h"
#include "game/framework/singleton/Singleton.h"

// Ships won while no storage cell was free. Once a second of game time the bag puts its ships on free
// cells, oldest first. The bag is saved under its own key whenever it changes, so ships waiting in it
// (some of them paid for with a video) survive the end of the process.
class BagManager : public Singleton<BagManager> {
  SKY_SINGLETON(BagManager)

 public:
  // A JSON array of ship ids, newest first.
  static constexpr std::string_view BAG_INFO = "BagInfo";
  static constexpr float CHECK_INTERVAL = 1.0f;

  // Newest first.
  std::vector<const BattleshipData*> ShipList;
  float TimeTick = CHECK_INTERVAL;

  void Add(const BattleshipData& ship);
  // The frame step: `delta` is the battle's scaled frame time.
  void OnUpdate(float delta);
  // Places what it can, oldest first; a ship stays in the bag while no storage cell is free.
  void CheckBag();

 private:
  // Restores the saved bag; unknown ship ids are dropped with a log line.
  BagManager();
  void Save() const;
};
