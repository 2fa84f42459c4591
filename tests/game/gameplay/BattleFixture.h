#pragma once

// The real main scene with a battle running: a saved board and level, the game speed of the test, and
// helpers to watch the monsters the spawner releases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/GameController.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/BulletController.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace skytest {

class BattleFixture : public BoardFixture {
 protected:
  // A board without ships on the firing slots leaves the monsters alone.
  static constexpr const char* kIdleBoard = R"([{"itemId":10001,"gridId":0}])";
  // Five top ships on the firing slots kill anything of the first stages at once.
  static constexpr const char* kStrongBoard =
      R"([{"itemId":10050,"gridId":10},{"itemId":10050,"gridId":11},{"itemId":10050,"gridId":12},)"
      R"({"itemId":10050,"gridId":13},{"itemId":10050,"gridId":14}])";

  void BootBattle(const std::string& board, int stage, int level, int speed) {
    store_->SetString("LevelInfo", R"({"stage":)" + std::to_string(stage) + R"(,"level":)" + std::to_string(level) +
                                       R"(,"stageDuration":0})");
    BootWith(board);
    GameController::Instance()->GameSpeed = speed;
  }

  // Ends this run and builds a fresh engine on the same store, ready for another BootBattle.
  void NewRun() {
    engine_->Quit();
    java_.reset();
    SingletonRegistry::ResetAll();
    BuildEngine();
    java_ = std::make_unique<JavaHost>(clock_);
  }

  LevelManager& Level() { return *LevelManager::Instance(); }
  MonsterController& Monsters() { return MonsterController::Instance(); }
  std::string Coins() { return ItemManager::Instance().GetItemCount(ItemID::Coin).ToString(); }
  std::string LevelText() {
    return std::to_string(Level().CurrentLevelInfo().stage) + "-" + std::to_string(Level().CurrentLevelInfo().level);
  }
  std::vector<Monster*> Live() {
    std::vector<Monster*> live;
    for (const auto& ref : Monsters().activeMonsterList) {
      if (ref) live.push_back(ref.Get());
    }
    return live;
  }
  std::vector<std::string> Toasts() { return java_->host->Toasts().History(); }

  // Runs frames of 1/60 s until `done` or `seconds` of engine time; answers whether `done` came.
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

}  // namespace skytest
