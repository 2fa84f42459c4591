#pragma once

// The real main scene with the hero shown (a stage from which it flies) and a quiet battle: the level
// spawns nothing by itself, and the tests place still monsters where they want them. The battle runs
// at the game speed of the test's parameter.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/math/BigInteger.h"
#include "engine/ui/Canvas.h"
#include "game/framework/GameController.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/shooter/Fighter.h"
#include "game/gameplay/shooter/LevelManager.h"
#include "game/gameplay/shooter/Monster.h"
#include "game/gameplay/shooter/MonsterController.h"
#include "tests/support/MainSceneFixture.h"

namespace skytest {

class HeroFixture : public MainSceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A normal monster of the first stages.
  static constexpr int kMonsterId = 1101;
  static constexpr float kFrame = 1.0f / 60.0f;

  // Boots at level 1 of `stage` with the saved hero record `fighter` (JSON), at the parameter's speed.
  void BootHero(int stage = 3,
                const std::string& fighter = R"({"level":1,"skillLevel":{"Crazy":1,"Twin":1,"Laser":1}})") {
    store_->SetString("LevelInfo", R"({"stage":)" + std::to_string(stage) + R"(,"level":1,"stageDuration":0})");
    store_->SetString("Fighter", fighter);
    Boot();
    engine::Canvas::FitAll(GetScene());
    LevelManager& level = *LevelManager::Instance();
    level.waitSpawnMonsters.clear();
    level.WaitSpawnBoss = 0;
    level.SpawnTick = 1e9f;
    Root().GameSpeed = GetParam();
  }

  GameController& Root() { return *GameController::Instance(); }
  Fighter& Hero() { return *Root().fighter; }
  Fighter& Clone(int i) { return *Hero().clones.at(static_cast<size_t>(i)); }
  engine::Vector3 IdlePoint() { return Hero().IdelTrans->Position(); }

  // A monster standing still at `at` with `blood` HP.
  Monster& AddMonster(engine::Vector3 at, const char* blood = "100000000") {
    Monster* monster = ItemManager::Instance().NewMonster(kMonsterId, 1.0f);
    if (!monster) throw std::runtime_error("no monster " + std::to_string(kMonsterId));
    monster->target.Reset();
    monster->speed = 0;
    monster->blood = engine::BigInteger::Parse(blood);
    monster->SetPosition(at);
    return *monster;
  }

  // Battle seconds (game time): real frames of 1/60 s, fewer at a higher game speed.
  void RunBattle(float seconds) { Step(static_cast<int>(seconds / static_cast<float>(GetParam()) * 60.0f + 0.5f)); }
  double Now() { return Eng().GetTime().TimeSinceStart(); }

  // Steps until the hero fights `monster` (at most two seconds).
  void FightOn(const Monster& monster) {
    for (int i = 0; i < 120 && !(Hero().state() == FighterState::Fight && Hero().target() == &monster); ++i) Step();
    ASSERT_EQ(Hero().state(), FighterState::Fight);
  }
};

}  // namespace skytest
