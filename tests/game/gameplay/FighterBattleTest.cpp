// The hero in the battle, through the real frame loop at game speeds 1 and 6: its state machine, the
// timing of its hits, its skills and their overlaps, hits that must not land on a later monster, and
// the laser's pause.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Input.h"
#include "game/framework/debug/DebugHelper.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/time/CountDownTimer.h"
#include "tests/game/gameplay/HeroFixture.h"

namespace {

using engine::BigInteger;
using engine::Vector3;

class FighterBattleTest : public skytest::HeroFixture {
 protected:
  void Fire(std::string_view action) { ShootGameStateManager::Instance()->FireAction(action); }

  // The hero fights `monster` and attacks in the next battle frame with this interval and crit roll;
  // after that attack it is kept from attacking again.
  void AttackOnce(float attackCD, bool crit) {
    Hero().roleData->Crit = crit ? 100 : 0;
    Hero().attackCD = attackCD;
    Hero().attackTick = attackCD;
    Step();
    Hero().attackCD = std::numeric_limits<float>::infinity();
  }

  // Steps frames of 1 ms until `monster` loses HP (at most `limit` seconds); the seconds it took.
  double SecondsUntilHit(const Monster& monster, double limit = 2.0) {
    const BigInteger before = monster.blood;
    const double start = Now();
    while (monster.blood == before && Now() - start < limit) Step(1, 0.001f);
    return Now() - start;
  }
};

TEST_P(FighterBattleTest, HitsLandWhereTheAttackAnimationStrikes) {
  BootHero();
  Monster& monster = AddMonster(IdlePoint());
  FightOn(monster);
  struct Case {
    bool crit;
    const char* animation;
    float timeScale;
    double delay;
    const char* damage;
  };
  // attackCD 1.2 s: 0.8264 / (1 / 1.2) for a normal hit, 0.767 / (0.8 / 1.2) x 0.65 for a critical one.
  const Case cases[] = {{false, "attack-ordinary", 1.0f / 1.2f, 0.99168, "160"},
                        {true, "attack-thump", 0.8f / 1.2f, 0.747825, "240"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    const BigInteger before = monster.blood;
    AttackOnce(1.2f, c.crit);
    EXPECT_EQ(Hero().FighterSG->GetCurrent(0)->animation, c.animation);
    EXPECT_FLOAT_EQ(Hero().FighterSG->timeScale, c.timeScale);
    EXPECT_EQ(monster.blood, before) << "the blow lands later";
    EXPECT_NEAR(SecondsUntilHit(monster), c.delay, 0.0015);
    EXPECT_EQ((before - monster.blood).ToString(), c.damage);
  }
}

TEST_P(FighterBattleTest, TheStateMachineSearchesFliesFightsAndFliesHome) {
  BootHero();
  const Vector3 home = IdlePoint();
  const float frame = kFrame * static_cast<float>(GetParam());
  const float speed = Hero().moveSpeed;
  ASSERT_EQ(Hero().state(), FighterState::Idle);
  ASSERT_EQ(Hero().GetTransform().Position(), home);

  // Not targetable at y 230 and above.
  Monster& high = AddMonster({0, MonsterController::InSight, 0});
  Step();
  EXPECT_EQ(Hero().state(), FighterState::Idle);
  EXPECT_EQ(Hero().target(), nullptr);
  // Just below: taken, flown to at moveSpeed, then fought.
  Monster& low = AddMonster({home.x, MonsterController::InSight - 1, 0});
  Step();
  EXPECT_EQ(Hero().state(), FighterState::MoveToTarget);
  EXPECT_EQ(Hero().target(), &low);
  const float distance = Vector3::Distance(home, low.Position());
  Step();
  const float moved = std::min(speed * frame, distance);
  EXPECT_NEAR(Vector3::Distance(home, Hero().GetTransform().Position()), moved, 0.01f);
  FightOn(low);

  // It rides its target down.
  low.SetPosition(low.Position() + Vector3{7, -30, 0});
  Step();
  EXPECT_EQ(Hero().GetTransform().Position(), low.Position());

  // Its target dies: idle, and it looks for the next one below the line (none: the high one is not).
  low.OnDamage(DamageTextType::Cannon, low.blood);
  Step();
  EXPECT_EQ(Hero().state(), FighterState::Idle);
  EXPECT_EQ(Hero().target(), nullptr);
  EXPECT_EQ(Hero().FighterSG->GetCurrent(0)->animation, "Standby");

  // Flying home: moveSpeed x 0.15 per second, the last few units snapped.
  const Vector3 away = Hero().GetTransform().Position();
  Step();
  const float homeStep = speed * 0.15f * frame;
  EXPECT_NEAR(Vector3::Distance(away, Hero().GetTransform().Position()), homeStep, 0.01f);
  Hero().GetTransform().SetPosition(home + Vector3{0, 4.9f, 0});
  Step();
  EXPECT_EQ(Hero().GetTransform().Position(), home);

  // A target that leaves without dying while the hero flies to it: search, then idle.
  high.SetPosition({home.x + 200, 100, 0});
  Step();
  ASSERT_EQ(Hero().state(), FighterState::MoveToTarget);
  MonsterController::Instance().DespawnMonster(high);
  Step();
  EXPECT_EQ(Hero().state(), FighterState::Search);
  Step();
  EXPECT_EQ(Hero().state(), FighterState::Idle);
}

// A delayed blow belongs to the spawn it was aimed at: a stage restart or a pooled monster handed out
// again within the delay gets nothing, and credits nothing.
TEST_P(FighterBattleTest, ADelayedHitNeverLandsOnALaterSpawn) {
  BootHero();
  LevelManager& level = *LevelManager::Instance();
  const BigInteger coins = ItemManager::Instance().GetItemCount(ItemID::Coin);
  struct Case {
    const char* name;
    bool restartStage;
  };
  for (const Case c : {Case{"stage restart", true}, Case{"pooled monster respawned", false}}) {
    SCOPED_TRACE(c.name);
    Monster& first = AddMonster(IdlePoint(), "100");
    FightOn(first);
    Hero().roleData->Attack = BigInteger(1000);  // a blow that would kill
    AttackOnce(1.0f, false);
    if (c.restartStage) {
      level.ResetStage();
      level.SpawnTick = 1e9f;
      EXPECT_EQ(Hero().state(), FighterState::Idle);
      EXPECT_EQ(Hero().target(), nullptr);
    } else {
      MonsterController::Instance().DespawnMonster(first);
    }
    // The pool hands the same object out again (the others wait out of sight), and the hero takes it.
    Monster* again = nullptr;
    for (int i = 0; i < 64 && !again; ++i) {
      Monster& next = AddMonster({0, 600, 0}, "100");
      if (&next == &first) again = &next;
    }
    ASSERT_NE(again, nullptr);
    Monster& second = *again;
    second.SetPosition(IdlePoint());
    FightOn(second);
    Hero().attackCD = std::numeric_limits<float>::infinity();
    Step(90);
    EXPECT_EQ(second.blood.ToString(), "100");
    EXPECT_FALSE(second.IsDead);
    EXPECT_EQ(level.levelDropCoins.ToString(), "0");
    EXPECT_EQ(ItemManager::Instance().GetItemCount(ItemID::Coin), coins);
    MonsterController::Instance().RemoveAllMonster();
    Hero().RefreshData();
  }
}

TEST_P(FighterBattleTest, RageHalvesTheHitIntervalForItsTimeAndRestoresIt) {
  // Rage level 5: Speed 2, Attack 1.75, 12 s, cooldown 52 s; the hero's AttackSpeed is 100.
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":5,"Twin":0,"Laser":0}})");
  ASSERT_FLOAT_EQ(Hero().attackCD, 1.0f);
  Fire("StartCrazySkill");
  EXPECT_FLOAT_EQ(Hero().attackCD, 0.5f);
  EXPECT_FLOAT_EQ(Hero().AttackPowerFactor, 1.75f);
  EXPECT_TRUE(Hero().SkillCrazySG->GetObject().ActiveSelf());
  EXPECT_EQ(Hero().FighterSG->GetCurrent(0)->animation, "skill");
  EXPECT_NEAR(Fighter::GetCountDownTimerBySkill(FighterSkillType::Crazy)->seconds(), 52.0, 0.01);
  RunBattle(11.8f);
  EXPECT_TRUE(Hero().IsCrazySkillOn());
  EXPECT_FLOAT_EQ(Hero().attackCD, 0.5f);
  RunBattle(0.4f);
  EXPECT_FALSE(Hero().IsCrazySkillOn());
  EXPECT_FALSE(Hero().SkillCrazySG->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Hero().attackCD, 1.0f);
  EXPECT_FLOAT_EQ(Hero().AttackSpeedFactor, 1.0f);
  EXPECT_FLOAT_EQ(Hero().AttackPowerFactor, 1.0f);
}

TEST_P(FighterBattleTest, ALaserDuringRageHitsWithItsOwnFactorAndEndsRagesEffect) {
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":5,"Twin":0,"Laser":1}})");
  // Within the laser's reach (not yet targetable), and just beyond it.
  Monster& inReach = AddMonster({0, MonsterController::LaserReach, 0});
  Monster& beyond = AddMonster({0, MonsterController::LaserReach + 1, 0});
  Fire("StartCrazySkill");
  RunBattle(1.0f);
  Fire("StartLaserSkill");
  EXPECT_TRUE(Root().IsPaused);
  EXPECT_TRUE(Hero().LaserSG->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Hero().AttackPowerFactor, 5.0f);
  const float rageLeft = Hero().CrazySkillDuration;
  Run(0.8f);
  EXPECT_EQ(inReach.blood.ToString(), "100000000");
  EXPECT_FLOAT_EQ(Hero().CrazySkillDuration, rageLeft) << "the battle stands still";
  Run(0.05f);
  EXPECT_FALSE(Root().IsPaused);
  EXPECT_FALSE(Hero().LaserSG->GetObject().ActiveSelf());
  // 160 x 5, the laser's own factor, not rage's 1.75.
  EXPECT_EQ(inReach.blood.ToString(), "99999200");
  EXPECT_EQ(beyond.blood.ToString(), "100000000");
  // Rage's effect is gone while its aura and time go on.
  EXPECT_FLOAT_EQ(Hero().AttackPowerFactor, 1.0f);
  EXPECT_FLOAT_EQ(Hero().AttackSpeedFactor, 1.0f);
  EXPECT_FLOAT_EQ(Hero().attackCD, 1.0f);
  EXPECT_TRUE(Hero().IsCrazySkillOn());
  EXPECT_TRUE(Hero().SkillCrazySG->GetObject().ActiveSelf());
  RunBattle(12.0f);
  EXPECT_FALSE(Hero().SkillCrazySG->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Hero().attackCD, 1.0f);
}

TEST_P(FighterBattleTest, TwinClonesSpawnBesideTheHeroFightAndLeaveWhenTheTimeEnds) {
  // Twin level 5: Attack 1.5 for 12 s.
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":0,"Twin":5,"Laser":0}})");
  const Vector3 at = Hero().GetTransform().Position();
  ASSERT_FALSE(Clone(0).GetObject().ActiveSelf());
  Fire("StartTwinSkill");
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Clone(i).GetObject().ActiveSelf());
    EXPECT_EQ(Clone(i).GetTransform().Position(), (Vector3{at.x + (i == 0 ? -100.0f : 100.0f), at.y, at.z}));
    EXPECT_FLOAT_EQ(Clone(i).AttackPowerFactor, 1.5f);
    EXPECT_EQ(Clone(i).state(), FighterState::Idle);
  }
  // The clones run their own state machines: they take the monster and hit it with the twin factor.
  for (Fighter* f : {&Hero(), &Clone(0), &Clone(1)}) f->roleData->Crit = 0;
  Monster& monster = AddMonster({at.x + 150, at.y + 40, 0});
  // Long enough for a first blow (1 s of battle, then about 1 s of its animation), within the twin's time.
  Run(GetParam() == 1 ? 2.5f : 1.5f);
  EXPECT_EQ(Clone(0).target(), &monster);
  EXPECT_EQ(Clone(1).target(), &monster);
  EXPECT_LT(monster.blood, BigInteger::Parse("100000000"));
  const BigInteger lost = BigInteger::Parse("100000000") - monster.blood;
  EXPECT_EQ((lost / BigInteger(240) * BigInteger(240)).ToString(), lost.ToString())
      << "each blow of the hero and its clones is 160 x 1.5";
  RunBattle(12.5f);
  EXPECT_FALSE(Hero().IsTwinSkillOn());
  EXPECT_FALSE(Clone(0).GetObject().ActiveSelf());
  EXPECT_FALSE(Clone(1).GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Hero().AttackPowerFactor, 1.0f);
}

// The laser's end unpauses only a pause the laser made, and only if nobody has set the flag since; it
// comes even when the hero is hidden meanwhile.
TEST_P(FighterBattleTest, TheLaserEndsOnlyItsOwnPause) {
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":1}})");
  Monster& monster = AddMonster({0, 300, 0});
  enum class During { Nothing, PauseAgain, UnpauseAndPause, HideHero };
  struct Case {
    const char* name;
    bool pausedBefore;
    During during;
    bool pausedAfter;
  };
  const Case cases[] = {
      {"a pause of its own", false, During::Nothing, false},
      {"under the welcome screen's pause", true, During::Nothing, true},
      {"paused again meanwhile", false, During::PauseAgain, true},
      {"unpaused and paused meanwhile", false, During::UnpauseAndPause, true},
      {"hero hidden meanwhile", false, During::HideHero, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Root().Pause(c.pausedBefore);
    Hero().GetObject().SetActive(true);
    const BigInteger before = monster.blood;
    Fire("StartLaserSkill");
    EXPECT_TRUE(Root().IsPaused);
    Run(0.4f);
    switch (c.during) {
      case During::Nothing:
        break;
      case During::PauseAgain:
        Root().Pause(true);
        break;
      case During::UnpauseAndPause:
        Root().Pause(false);
        Root().Pause(true);
        break;
      case During::HideHero:
        Hero().GetObject().SetActive(false);
        break;
    }
    Run(0.5f);
    EXPECT_EQ(Root().IsPaused, c.pausedAfter);
    EXPECT_EQ((before - monster.blood).ToString(), "800");
    EXPECT_FALSE(Hero().IsLaserOn());
  }
}

TEST_P(FighterBattleTest, KeyAFiresTheLaserOnlyInDebugModeAndEvenWhilePaused) {
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})");
  Monster& monster = AddMonster({0, 300, 0});
  auto pressA = [&] {
    Eng().GetInput().InjectKey(engine::KeyCode::A, true);
    Step();
    Eng().GetInput().InjectKey(engine::KeyCode::A, false);
  };
  pressA();
  EXPECT_FALSE(Hero().IsLaserOn());
  DebugHelper::Instance().enableDebug = true;
  Root().Pause(true);
  pressA();
  EXPECT_TRUE(Hero().IsLaserOn());
  Run(1.0f);
  EXPECT_EQ(monster.blood.ToString(), "99999840") << "the laser hits with the hero's attack alone";
  EXPECT_TRUE(Root().IsPaused) << "not the laser's pause";
  // The shortcut starts no cooldown.
  EXPECT_TRUE(Fighter::GetCountDownTimerBySkill(FighterSkillType::Laser)->isFinish());
}

// An interval that cannot be scheduled (an attack speed factor of 0 gives an infinite one) means no hit.
TEST_P(FighterBattleTest, AHeroThatCannotHitNeverSchedulesAHit) {
  BootHero();
  Monster& monster = AddMonster(IdlePoint());
  FightOn(monster);
  const size_t errors = log_.Count(engine::LogLevel::Error);
  Hero().AttackSpeedFactor = 0.0f;
  Hero().RefreshData();
  EXPECT_TRUE(std::isinf(Hero().attackCD));
  RunBattle(5.0f);
  EXPECT_EQ(monster.blood.ToString(), "100000000");
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), errors) << log_.Text();
}

INSTANTIATE_TEST_SUITE_P(Speeds, FighterBattleTest, ::testing::Values(1, 6));

}  // namespace
