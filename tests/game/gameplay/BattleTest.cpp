// The battle on the real main scene and its frame loop: waves, kills and drops, level and stage chaining,
// failure at the planet, targeting, re-targeting, spawn identities, and the coins of sold ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/gameplay/shooter/Bullet.h"
#include "tests/game/gameplay/BattleFixture.h"

namespace {

using engine::BigInteger;

// The test parameter is the game speed. Tests declared with TEST_P run once for each value and may
// use Speed(). Tests declared with TEST_F on the same class have no parameter, so they must pass a
// speed to BootBattle themselves and must not call Speed() or WatchSpawns(), because GetParam()
// aborts there.
class BattleTest : public skytest::BattleFixture, public ::testing::WithParamInterface<int> {
 protected:
  int Speed() const { return GetParam(); }

  // Game seconds at which each new spawn appeared, watched frame by frame for `seconds` of game time.
  struct Spawn {
    // Counted from the call of WatchSpawns, not from the boot. Monsters already alive at that call
    // get 0.
    float at;
    bool boss;
  };
  // Compares Live() after every frame with the spawn ids seen so far. The id is the key, not the
  // pointer, because the pool hands the same object out again as a new spawn. A monster that
  // appears and leaves within one frame goes unnoticed, so the callers use an idle board and
  // frozen monsters.
  std::vector<Spawn> WatchSpawns(float seconds) {
    std::vector<Spawn> spawns;
    std::vector<uint64_t> seen;
    float game = 0.0f;
    const auto look = [&] {
      for (Monster* m : Live()) {
        if (std::find(seen.begin(), seen.end(), m->SpawnId()) != seen.end()) continue;
        seen.push_back(m->SpawnId());
        spawns.push_back({game, m->IsBoss()});
      }
    };
    // Looking before the first step records the monster released during the boot at 0; otherwise
    // it would count as one frame later.
    look();
    while (game < seconds) {
      Step();
      // One frame is 1/60 s of engine time, so game time advances by 1/60 s at speed 1 and by 0.1
      // s at speed 6. That step is also the precision of every recorded time.
      game += static_cast<float>(Speed()) / 60.0f;
      look();
    }
    return spawns;
  }
  // Sizes of the runs of spawns separated by more than the longest gap inside a wave.
  static std::vector<int> Waves(const std::vector<Spawn>& spawns) {
    std::vector<int> waves;
    for (size_t i = 0; i < spawns.size(); ++i) {
      // 2.5 s lies between the longest gap inside a wave, 1.5 s, and the 4 s pause, with room for
      // a frame of rounding. Spawns at 0, 1 and 5 s give {2, 1}. The first spawn opens a wave
      // without a gap, so back() has an element to count in, and no spawns give no waves.
      if (i == 0 || spawns[i].at - spawns[i - 1].at > 2.5f) waves.push_back(0);
      ++waves.back();
    }
    return waves;
  }
  // Keeps the monsters where they spawn and the stage from failing.
  void FreezeMonsters() {
    // Call this after BootBattle, which builds the scene these references belong to. The planet
    // stays cleared for the rest of the run, so a test that reads Level().planet or waits for a
    // failure must do without this helper.
    Level().planet.Reset();
    for (Monster* m : Live()) m->target.Reset();
  }
};

// At speed 6 several frames' worth of game time passes in one step, which shows whether timers
// keep their game-time lengths when the frames get coarse.
INSTANTIATE_TEST_SUITE_P(Speeds, BattleTest, ::testing::Values(1, 6));

TEST_P(BattleTest, WavesReleaseNThenNMinusOneAndABossComesAloneBeforeThePause) {
  struct Case {
    // `waves` holds the expected sizes in order. With five per wave the first has 5 and later ones
    // at most 4, so 8 monsters come as 5 and 3. The boss is a wave of its own, and the 12 after it
    // come as 4, 4 and 4.
    int stage, level;
    std::vector<int> waves;
    bool bossFirst;
  };
  // Five monsters per wave; level 1-1 has 8 monsters, level 1-5 a boss and 12.
  const Case cases[] = {{1, 1, {5, 3}, false}, {1, 5, {1, 4, 4, 4}, true}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + "-" + std::to_string(c.level));
    // The first case uses the engine the fixture has already built; each later one needs a new
    // engine, so no monsters or timers carry over.
    if (!first) NewRun();
    first = false;
    BootBattle(kIdleBoard, c.stage, c.level, Speed());
    FreezeMonsters();
    // 40 s of game time covers the longer case: three pauses take 12 s and nine gaps inside waves
    // at most 13.5 s. Nothing kills the monsters, so the level cannot end and add spawns of the
    // next one.
    const std::vector<Spawn> spawns = WatchSpawns(40.0f);
    for (size_t i = 1; i < spawns.size(); ++i) {
      const float gap = spawns[i].at - spawns[i - 1].at;
      // Within a wave 0.8..1.5 s, else the 4 s pause (one frame of rounding either way).
      const float frame = static_cast<float>(Speed()) / 60.0f + 1e-3f;
      EXPECT_TRUE((gap >= 0.8f - frame && gap <= 1.5f + frame) || (gap >= 4.0f - frame && gap <= 4.0f + frame))
          << "gap " << gap << " before spawn " << i;
    }
    EXPECT_EQ(Waves(spawns), c.waves);
    ASSERT_FALSE(spawns.empty());
    EXPECT_EQ(spawns.front().boss, c.bossFirst);
    EXPECT_EQ(std::count_if(spawns.begin(), spawns.end(), [](const Spawn& s) { return s.boss; }), c.bossFirst ? 1 : 0);
  }
}

TEST_P(BattleTest, OneMonsterPerWaveWaitsThePauseAfterEverySpawn) {
  BootBattle(kIdleBoard, 1, 1, Speed());
  FreezeMonsters();
  // Set after the boot, when the first monster is already out. The gap behind that monster is
  // therefore left unchecked, and the loop below starts with the gap between the second and third
  // spawn.
  Level().monsterPerWave = 1;
  const std::vector<Spawn> spawns = WatchSpawns(14.0f);
  ASSERT_GE(spawns.size(), 3u);
  for (size_t i = 2; i < spawns.size(); ++i)
    EXPECT_NEAR(spawns[i].at - spawns[i - 1].at, 4.0f, Speed() / 60.0f + 1e-3f);
}

TEST_F(BattleTest, AHugeDeltaSpawnsOneMonsterPerCallAndTheTimerRunsOnAcrossALevelChange) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  const size_t before = Live().size();
  // SpawnTick counts down, and one call releases at most one monster however large the delta. The
  // rest stays in the timer as a negative value, so even a delta of 0 releases the next one. Other
  // tests use such calls to get more monsters without running frames.
  Level().TrySpawnMonster(1000.0f);
  EXPECT_EQ(Live().size(), before + 1);
  EXPECT_LT(Level().SpawnTick, 0.0f);
  Level().TrySpawnMonster(0.0f);
  EXPECT_EQ(Live().size(), before + 2);

  // A new level keeps the running pause: its first monster waits for the rest of it.
  Level().SpawnTick = 3.0f;
  Level().StartLevel({1, 2, 0});
  EXPECT_FLOAT_EQ(Level().SpawnTick, 3.0f);
  const size_t atStart = Live().size();
  // 2.9 s stays just short of the 3 s left on the timer and the next 0.2 s passes it. At speed 1
  // engine time and game time are the same.
  Run(2.9f);
  EXPECT_EQ(Live().size(), atStart);
  Run(0.2f);
  EXPECT_EQ(Live().size(), atStart + 1);
}

TEST_P(BattleTest, ShipsKillTheLevelCreditTheDropsAndChainLevelsAndStages) {
  BootBattle(kStrongBoard, 1, 4, Speed());
  const std::string startCoins = Coins();
  ASSERT_TRUE(RunUntil([&] { return LevelText() == "1-5"; }, 120.0f)) << LevelText();
  // RunUntil returns at the first frame that shows 1-5, so the count still holds the kills of
  // level 1-4.
  EXPECT_EQ(Level().killCount, 11);  // level 1-4 holds 11 monsters
  Run(1.0f);                         // the last drops land
  // Compared as numbers, since as text "1000" would sort before "510".
  EXPECT_GT(BigInteger::Parse(Coins()), BigInteger::Parse(startCoins));
  EXPECT_EQ(ShootGamePersistenDataHelper::GetLevelInfo(), (LevelInfo{1, 5, 0}));

  // The stage's last level: once every monster is dead the next stage waits half a second.
  ASSERT_TRUE(RunUntil([&] { return Level().waitShootMonsters.empty(); }, 200.0f));
  EXPECT_EQ(LevelText(), "1-5");
  // 0.45 s and then 0.55 s enclose the half second. The same run times hold at speed 1 and 6, so
  // this wait is in engine time and does not shrink with the game speed.
  Run(0.45f);
  EXPECT_EQ(LevelText(), "1-5");
  Run(0.1f);
  EXPECT_EQ(LevelText(), "2-1");
}

TEST_F(BattleTest, AKillPaysLevelCoinTimesMonsterCoinWhenItsCoinsArrive) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  ASSERT_FALSE(Live().empty());
  Monster& monster = *Live().front();
  const std::string before = Coins();
  // The damage far exceeds the monster's blood. The kill books its coins in levelDropCoins at
  // once, while the balance changes only when the coins arrive, between 0.7 and 0.9 s later.
  monster.OnDamage(DamageTextType::FighterNormal, BigInteger::Parse("1000000"));
  EXPECT_TRUE(monster.IsDead);
  EXPECT_EQ(Level().levelDropCoins, BigInteger(21));  // 2.1 x 10
  Run(0.7f);
  EXPECT_EQ(Coins(), before);
  Run(0.2f);
  EXPECT_EQ(BigInteger::Parse(Coins()) - BigInteger::Parse(before), BigInteger(21));
}

TEST_F(BattleTest, TheLastLevelOfTheLastStageIsFollowedByLevelOneOfThatStage) {
  // The stages are keyed by number in ascending order, so the last entry is the highest stage and
  // its row count serves as its last level.
  const auto& stages = ShooterDataManager::Instance().levelDataDic();
  const int last = stages.rbegin()->first;
  const int levels = static_cast<int>(stages.rbegin()->second.size());
  BootBattle(kIdleBoard, last, levels, 6);
  ASSERT_TRUE(RunUntil(
      [&] {
        // Every live monster is killed before each frame. Live() returns a list of its own, so a
        // kill may change activeMonsterList during the loop.
        for (Monster* m : Live()) m->OnDamage(DamageTextType::FighterNormal, BigInteger::Pow(10, 80));
        return Level().CurrentLevelInfo().level == 1;
      },
      120.0f));
  EXPECT_EQ(Level().CurrentLevelInfo().stage, last);
}

TEST_P(BattleTest, AMonsterAtThePlanetLosesTheStageOnceAndRestartsItAtLevelOne) {
  BootBattle(kIdleBoard, 2, 3, Speed());
  ASSERT_TRUE(RunUntil([&] { return !Toasts().empty(); }, 60.0f));
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"防守失败，请重新再来"}));
  EXPECT_EQ(LevelText(), "2-1");
  EXPECT_EQ(ShootGamePersistenDataHelper::GetLevelInfo(), (LevelInfo{2, 1, 0}));

  // Two at the planet in one frame: one failure, named after the first in list order.
  ASSERT_TRUE(RunUntil([&] { return Live().size() >= 2; }, 20.0f));
  // The planet's height is the line of defeat, which is why this test leaves the monsters
  // unfrozen.
  const float line = Level().planet->Position().y;
  Monster* first = Live()[0];
  Monster* second = Live()[1];
  // The second monster is put lower than the first, so the failure named after the first shows
  // that list order decides, not depth.
  second->SetPosition({0, line - 5, 0});
  first->SetPosition({10, line, 0});
  Step();
  EXPECT_EQ(Toasts().size(), 2u);
  EXPECT_EQ(Level().defeatMonster, first->monsterData->Id);
  // The restart must clear the old monsters away; one left at the line would lose the stage again
  // in the next frame.
  EXPECT_TRUE(Live().empty() || Live().front()->Position().y > line);
}

TEST_F(BattleTest, TheLowestMonsterBelowTheSightLineIsTargetedAndTiesKeepTheEarlierOne) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  Level().TrySpawnMonster(1000.0f);
  ASSERT_GE(Live().size(), 2u);
  Monster* a = Live()[0];
  Monster* b = Live()[1];
  struct Case {
    float ya, yb;
    Monster* expected;
  };
  // The sight line at y 230 is exclusive: two monsters at 230 give no target, while 229.9 does.
  // With 150 and 100 the lower one wins although it comes later in the list.
  const Case cases[] = {{100, 100, a}, {150, 100, b}, {230, 230, nullptr}, {229.9f, 230, a}, {-50, 229, a}};
  for (const Case& c : cases) {
    a->SetPosition({-100, c.ya, 0});
    b->SetPosition({100, c.yb, 0});
    EXPECT_EQ(Monsters().SearchMonster({0, -156, 0}), c.expected) << c.ya << " " << c.yb;
  }
  // The laser's area reaches y 360 and not beyond.
  a->SetPosition({0, 360, 0});
  b->SetPosition({0, 360.5f, 0});
  const BigInteger aBlood = a->blood;
  const BigInteger bBlood = b->blood;
  // The area reaches higher than the sight line at 230, so it can hurt monsters that SearchMonster
  // does not return yet.
  Monsters().DamageAll(DamageTextType::FighterNormal, BigInteger(1));
  EXPECT_EQ(a->blood, aBlood - BigInteger(1));
  EXPECT_EQ(b->blood, bBlood);
}

TEST_F(BattleTest, ABulletTakesANewTargetOnceThenGivesUp) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  Level().TrySpawnMonster(1000.0f);
  Level().TrySpawnMonster(1000.0f);
  ASSERT_GE(Live().size(), 3u);
  Monster* first = Live()[0];
  Monster* second = Live()[1];
  Monster* third = Live()[2];
  first->SetPosition({-200, 200, 0});
  second->SetPosition({200, 100, 0});
  third->SetPosition({0, 500, 0});  // not targetable

  // Registered by hand in activeBullets, so the controller updates it each frame. The idle board
  // fires nothing, which makes it the only bullet in play.
  Bullet* bullet =
      ItemManager::Instance().NewBullet(*ShooterDataManager::Instance().getDictData<BattleshipData>(10001));
  ASSERT_NE(bullet, nullptr);
  bullet->GetTransform().SetPosition({0, -300, 0});
  bullet->SetTarget(first);
  BulletController::Instance().activeBullets.emplace_back(bullet);
  const BigInteger kill = BigInteger::Pow(10, 40);

  first->OnDamage(DamageTextType::FighterNormal, kill);
  Step();
  EXPECT_TRUE(bullet->searchAgain);
  EXPECT_EQ(bullet->GetTarget(), second);
  EXPECT_TRUE(bullet->IsSpawned());

  // The one new search is used up and the third monster is above the sight line, so the bullet
  // returns to its pool and leaves the active list.
  second->OnDamage(DamageTextType::FighterNormal, kill);
  Step();
  EXPECT_FALSE(bullet->IsSpawned());
  EXPECT_TRUE(BulletController::Instance().activeBullets.empty());
}

TEST_F(BattleTest, APooledMonsterHandedOutAgainIsANewSpawn) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  Monster* monster = Live().front();
  const uint64_t spawn = monster->SpawnId();
  EXPECT_TRUE(monster->IsSameSpawn(spawn));
  Monsters().RemoveAllMonster();
  EXPECT_FALSE(monster->IsSameSpawn(spawn));
  // A bullet aimed at the old spawn treats it as gone even when the object is back in play.
  Bullet* bullet =
      ItemManager::Instance().NewBullet(*ShooterDataManager::Instance().getDictData<BattleshipData>(10001));
  bullet->SetTarget(monster);
  EXPECT_TRUE(bullet->IsTargetDead());
  Monster* again = nullptr;
  // The pool may hand out other idle monsters first, so this draws until the same object comes
  // back, at most 100 times.
  for (int i = 0; i < 100 && again != monster; ++i) again = ItemManager::Instance().NewMonster(1101, 1.0f);
  ASSERT_EQ(again, monster);
  // The reused object is alive again, so IsDead alone cannot reveal an outdated target; the spawn
  // id can.
  EXPECT_FALSE(monster->IsSameSpawn(spawn));
  EXPECT_FALSE(monster->IsDead);
}

TEST_F(BattleTest, SellingAShipFliesItsBasePriceToTheCoinCounter) {
  BootBattle(kIdleBoard, 1, 1, 1);
  FreezeMonsters();
  struct Case {
    int id;
    // Null means the base price from the table. The gift boxes 3001 and 3002 pay nothing.
    const char* paid;
  };
  const auto price = [](int id) {
    return ShooterDataManager::Instance().getDictData<BattleshipData>(id)->BasePrice.ToString();
  };
  const Case cases[] = {{10050, nullptr}, {10049, nullptr}, {10001, nullptr}, {3001, "0"}, {3002, "0"}};
  for (const Case& c : cases) {
    const BigInteger before = BigInteger::Parse(Coins());
    ShootGameStateManager::Instance()->FireAction("Recycle", c.id);
    // The coins land between 1.4 and 1.6 s after the sale. The balance is read anew for each case,
    // as earlier sales stay in it.
    Run(1.4f);
    EXPECT_EQ(Coins(), before.ToString()) << c.id << ": paid before the coins arrive";
    Run(0.2f);
    const std::string expected = c.paid ? c.paid : price(c.id);
    EXPECT_EQ((BigInteger::Parse(Coins()) - before).ToString(), expected) << c.id;
  }
}

TEST_F(BattleTest, ASavedLevelWithoutARowStartsAtOneOneAndSavesThat) {
  BootBattle(kIdleBoard, 99, 7, 1);
  EXPECT_EQ(LevelText(), "1-1");
  EXPECT_EQ(ShootGamePersistenDataHelper::GetLevelInfo(), (LevelInfo{1, 1, 0}));
  ASSERT_NE(Level().currentLevelDatas, nullptr);
  EXPECT_EQ(Level().currentLevelDatas->Id, 1);
}

TEST_F(BattleTest, SecondsOfIncomeArePaidAsCoinsOfTheCurrentLevel) {
  BootBattle(kIdleBoard, 1, 3, 1);  // 8 coins per second
  const BigInteger before = BigInteger::Parse(Coins());
  // The call answers the item really credited, coins, not the one passed in: 2 seconds at 8 per
  // second add 16 at once.
  EXPECT_EQ(ItemManager::Instance().AddItem(ItemID::CoinPerPower, BigInteger(2)), static_cast<int>(ItemID::Coin));
  EXPECT_EQ(BigInteger::Parse(Coins()) - before, BigInteger(16));
}

}  // namespace

namespace {

// A fixture without a parameter, so this long drawn battle runs once.
class BattleScreenTest : public skytest::BattleFixture {};

// Frames of a battle on screen, kept as pictures beside the test run.
TEST_F(BattleScreenTest, ShipsShootDescendingWavesAndTheBossOnScreen) {
  BootBattle(R"([{"itemId":10008,"gridId":10},{"itemId":10012,"gridId":11},{"itemId":10016,"gridId":12},)"
             R"({"itemId":10012,"gridId":13},{"itemId":10008,"gridId":14},{"itemId":10003,"gridId":0}])",
             1, 5, 1);
  // Seconds between pictures, not times from the start: they are taken after 9, 20, 24 and 44 s.
  const float shots[] = {9.0f, 11.0f, 4.0f, 20.0f};
  int frame = 0;
  for (const float seconds : shots) {
    Run(seconds);
    renderer_->DrawFrame();
    const auto file = std::filesystem::current_path() / ("battle" + std::to_string(++frame) + ".png");
    std::string error;
    ASSERT_TRUE(renderer_->SavePng(file.string(), error)) << error;
    RecordProperty("picture" + std::to_string(frame), file.string());
  }
  // The pictures are for the eye and are not compared; only these counters decide whether
  // shooting, hitting and killing took place.
  EXPECT_GT(Level().totalShootBullet, 0);
  EXPECT_GT(Level().totalHitBullet, 0);
  EXPECT_GT(Level().killCount, 0);
}

}  // namespace
