// The hero's purchases and queries, its power estimate, and the skill buttons of the home screen, on the
// real main scene.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/time/CountDownTimer.h"
#include "game/gameplay/home/FighterSkillBtn.h"
#include "tests/game/gameplay/HeroFixture.h"

namespace {

using engine::BigInteger;

// Sets up a saved hero record and a diamond balance, calls the hero's purchases and queries, and
// checks the results in memory, in the store, in the purse and on the home screen. Table-driven
// tests boot the scene once and go through Have() for each case, so hero level, skill levels and
// diamonds start fresh while the scene and the toast history carry over. NewToasts() keeps a
// running position in that history, which is why a case drains it before it acts. The cooldown
// test moves the wall clock by hand, and the last test needs no scene at all.
class FighterUpgradeTest : public skytest::HeroFixture {
 protected:
  // Saves a hero record and lets the hero read it, with `diamonds` in the purse.
  void Have(const std::string& fighter, const char* diamonds) {
    // Both values must be in the store before RefreshData(), which makes the hero take up the new
    // record; without that call it would go on with the previous case's level and skills.
    store_->SetString("Fighter", fighter);
    store_->SetString("Diamond", diamonds);
    Hero().RefreshData();
  }
  std::string Diamonds() { return ItemManager::Instance().GetItemCount(ItemID::Diamond).ToString(); }
  // The toasts shown since the last call.
  std::vector<std::string> NewToasts() {
    // The host's history is cumulative, so the toasts up to seenToasts_ are skipped and the mark
    // then moves to the end. With 2 seen and 3 in the history, only the third is returned; a
    // second call right after returns an empty list.
    const std::vector<std::string> all = java_->host->Toasts().History();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seenToasts_), all.end());
    seenToasts_ = all.size();
    return fresh;
  }
  size_t seenToasts_ = 0;
  FighterSkillBtn& Button(const char* skill) {
    // The skill name occurs twice in the path: "Crazy" gives SkillBtns/Crazy/BtnCrazy. The
    // component is dereferenced unchecked, so the name must match an object of the scene that
    // carries a FighterSkillBtn.
    const std::string path = std::string("OverlayCanvas/HomeUI/SkillBtns/") + skill + "/Btn" + skill;
    return *Object(path).GetComponent<FighterSkillBtn>();
  }
};

// The hero stands at stage 3, so row 1's stage condition is met and row 3's is not. Paying takes
// 25 - 20 = 5 diamonds; with 19 the level stays and a toast appears. A locked or maxed hero is
// refused silently, even with 1000 diamonds.
TEST_P(FighterUpgradeTest, LevelUpPaysTheCurrentRowUnlessLockedMaxedOrShort) {
  BootHero(3);
  struct Case {
    const char* name;
    int level;
    const char* diamonds;
    int levelAfter;
    const char* diamondsAfter;
    bool toast;
    // The text comes from the row whether or not the stage has been reached, so the paying case
    // has one too; only the last row gives an empty string.
    const char* lockInfo;
  };
  // Row 1 asks stage 3 for the next level and costs 20; row 3 asks stage 4; 46 is the last row.
  const Case cases[] = {
      {"pays", 1, "25", 2, "5", false, "第3关可继续升级"},
      {"short of diamonds", 1, "19", 1, "19", true, "第3关可继续升级"},
      {"locked by the stage", 3, "1000", 3, "1000", false, "第4关可继续升级"},
      {"at the highest level", 46, "1000", 46, "1000", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the toasts of the boot and of earlier cases, so that the check at the end sees this
    // purchase alone.
    NewToasts();
    Have(R"({"level":)" + std::to_string(c.level) + R"(,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})", c.diamonds);
    EXPECT_EQ(Hero().FighterLevelupLockInfo(), c.lockInfo);
    Hero().LevelUp();
    Step();
    EXPECT_EQ(Hero().fighterPersistenInfo.level, c.levelAfter);
    // The new level has to arrive in three places: the hero's own record, the saved one, and the
    // role data its stats come from.
    EXPECT_EQ(ShootGamePersistenDataHelper::GetFighterInfo().level, c.levelAfter);
    EXPECT_EQ(Hero().roleData->Level, c.levelAfter);
    EXPECT_EQ(Diamonds(), c.diamondsAfter);
    EXPECT_EQ(NewToasts(), c.toast ? std::vector<std::string>{"钻石不足"} : std::vector<std::string>{});
  }
}

// Level 0 pays with row 101, the same row level 1 uses, so unlocking costs 150 and needs hero
// level 2. As with the hero's own level, only a shortage of diamonds raises a toast; a lock or the
// top level changes nothing and stays silent.
TEST_P(FighterUpgradeTest, SkillLevelUpPaysTheCurrentRowUnlessLockedMaxedOrShort) {
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})");
  struct Case {
    const char* name;
    int heroLevel;
    int crazy;
    const char* diamonds;
    int crazyAfter;
    const char* diamondsAfter;
    bool toast;
  };
  // Rage rows 101..110: each costs 150; row 101 (level 0 and 1) needs hero level 2.
  const Case cases[] = {
      {"unlocks with the level-1 row", 2, 0, "150", 1, "0", false},
      {"locked: no diamonds taken", 1, 0, "1000", 0, "1000", false},
      {"locked at level 1", 1, 1, "1000", 1, "1000", false},
      {"short of diamonds", 2, 1, "149", 1, "149", true},
      {"at the highest level", 46, 10, "1000", 10, "1000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewToasts();
    Have(R"({"level":)" + std::to_string(c.heroLevel) + R"(,"skillLevel":{"Crazy":)" + std::to_string(c.crazy) +
             R"(,"Twin":0,"Laser":0}})",
         c.diamonds);
    Hero().SkillLevelUp(FighterSkillType::Crazy);
    Step();
    EXPECT_EQ(Hero().GetSkillLevel(FighterSkillType::Crazy), c.crazyAfter);
    EXPECT_EQ(ShootGamePersistenDataHelper::GetFighterInfo().skillLevel.at(FighterSkillType::Crazy), c.crazyAfter);
    EXPECT_EQ(Diamonds(), c.diamondsAfter);
    EXPECT_EQ(NewToasts(), c.toast ? std::vector<std::string>{"钻石不足"} : std::vector<std::string>{});
    // The home screen shows the button of a skill just unlocked.
    if (c.crazyAfter > c.crazy) {
      EXPECT_TRUE(Button("Crazy").GetObject().ActiveSelf());
    }
  }
  // A hero of level 1 is below the level 2 that row 101 asks for, and the lock text carries that
  // number in colour markup.
  Have(R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})", "0");
  EXPECT_TRUE(Hero().isFighterSkillLocked(FighterSkillType::Crazy));
  EXPECT_EQ(Hero().FighterSkillLockInfo(FighterSkillType::Crazy), "晶犀<color=#ff5627>2</color>级");
  Have(R"({"level":46,"skillLevel":{"Crazy":10,"Twin":0,"Laser":0}})", "0");
  EXPECT_TRUE(Hero().isFighterSkillLvMax(FighterSkillType::Crazy));
  EXPECT_FALSE(Hero().isFighterSkillLvMax(FighterSkillType::Twin));
}

// Row ids are a base per skill plus the level, with level 0 read as 1. Twin at level 1 therefore
// has 201 now and 202 next, while Crazy and Laser at level 0 give 101 and 301 for both.
TEST_P(FighterUpgradeTest, AnUnlockedSkillGetsItsButtonAndALevelZeroSkillReadsTheLevelOneRow) {
  BootHero(3, R"({"level":2,"skillLevel":{"Crazy":0,"Twin":1,"Laser":0}})");
  EXPECT_FALSE(Button("Crazy").GetObject().ActiveSelf());
  EXPECT_TRUE(Button("Twin").GetObject().ActiveSelf());
  EXPECT_FALSE(Button("Laser").GetObject().ActiveSelf());
  const ShooterDataManager& data = ShooterDataManager::Instance();
  EXPECT_EQ(Hero().GetRolebuffData(FighterSkillType::Crazy), data.getDictData<RolebuffData>(101));
  const auto current = Hero().GetCurrentKills();
  const auto next = Hero().GetNextKills();
  EXPECT_EQ(current[0]->Id, 101);
  EXPECT_EQ(current[1]->Id, 201);
  EXPECT_EQ(current[2]->Id, 301);
  EXPECT_EQ(next[0]->Id, 101);
  EXPECT_EQ(next[1]->Id, 202);
  EXPECT_EQ(next[2]->Id, 301);
  // Twin level 2: (1.125 x 3 x 9 + 77 - 9) / 77.
  EXPECT_NEAR(Hero().GetNextTwinPower(), (1.125 * 3 * 9 + 77 - 9) / 77, 1e-5);

  // Only the purse changes here, so no refresh is needed: hero level 2 already meets row 101. The
  // button must appear with the purchase itself, before another frame runs, and without a cooldown
  // overlay, since unlocking is not a use of the skill.
  store_->SetString("Diamond", "150");
  Hero().SkillLevelUp(FighterSkillType::Crazy);
  EXPECT_TRUE(Button("Crazy").GetObject().ActiveSelf());
  EXPECT_FALSE(Object("OverlayCanvas/HomeUI/SkillBtns/Crazy/BtnCrazy/Cooldown").ActiveSelf());
}

// Power = Attack x (AttackSpeed / 100 x (Crit / 100 x (CritMultiple - 1) + 1)) x rage x twin x laser.
TEST_P(FighterUpgradeTest, ThePowerEstimateMatchesAHandComputation) {
  BootHero(3);
  struct Case {
    const char* record;
    const char* power;
  };
  const Case cases[] = {
      // Level 1 (160, 100, 5 %, 1.5), skills at 0 read rows 101, 201, 301:
      // 160 x 1.025 = 164; rage (1.25 x 1.5 x 8 + 52) / 60 = 1.116667, twin (24 + 72) / 80 = 1.2,
      // laser 5 x 4 / 60 + 1 = 1.333333; 164 x 1.786667 = 293.01.
      {R"({"level":1,"skillLevel":{"Crazy":0,"Twin":0,"Laser":0}})", "293"},
      // Level 5 (3460, 108, 7 %, 1.625) with rows 105, 205, 305: 3460 x 1.12725 = 3900;
      // rage (1.75 x 2 x 12 + 40) / 52 = 1.576923, twin (54 + 56) / 68 = 1.617647, laser 60 / 48 + 1 = 2.25;
      // 3900 x 5.739536 = 22384.2.
      {R"({"level":5,"skillLevel":{"Crazy":5,"Twin":5,"Laser":5}})", "22384"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Have(c.record, "0");
    std::string info;
    EXPECT_EQ(Hero().LogPower(info).ToString(), c.power);
    EXPECT_NE(info.find(c.power), std::string::npos) << info;
  }
  // The level start takes the estimate.
  LevelManager::Instance()->StartLevel({3, 1, 0});
  EXPECT_EQ(LevelManager::Instance()->fighterPower.ToString(), "22384");
}

// The cooldown is wall-clock time: it runs on while the battle is paused, and the button cannot be
// pressed until it has run out.
TEST_P(FighterUpgradeTest, ASkillButtonShowsItsCooldownAndWaitsForIt) {
  BootHero(3, R"({"level":1,"skillLevel":{"Crazy":1,"Twin":0,"Laser":0}})");
  FighterSkillBtn& button = Button("Crazy");
  const engine::SceneObject& overlay = Object("OverlayCanvas/HomeUI/SkillBtns/Crazy/BtnCrazy/Cooldown");
  const engine::Image& fill = *overlay.GetComponent<engine::Image>();
  const engine::Text& seconds =
      *Object("OverlayCanvas/HomeUI/SkillBtns/Crazy/BtnCrazy/Cooldown/Text").GetComponent<engine::Text>();
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_TRUE(button.btn->IsInteractable());

  Tap(button.GetObject());
  Step();
  EXPECT_TRUE(Hero().IsCrazySkillOn());
  struct Check {
    // Seconds added to the wall clock since the previous check, not since the press: 15.5 and then
    // 30 leave 60 - 45.5 = 14.5, shown as 14 with a fill of 14.5 / 60.
    double advance;
    bool paused;
    float fill;
    const char* seconds;
  };
  // Row 101: a 60 s cooldown.
  const Check checks[] = {{0.0, false, 1.0f, "60"}, {15.5, false, 44.5f / 60, "44"}, {30.0, true, 14.5f / 60, "14"}};
  for (const Check& c : checks) {
    SCOPED_TRACE(c.seconds);
    Root().Pause(c.paused);
    clock_->AdvanceSeconds(c.advance);
    Step();
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_NEAR(fill.GetFillAmount(), c.fill, 1e-4);
    EXPECT_EQ(seconds.GetText(), c.seconds);
    EXPECT_FALSE(button.btn->IsInteractable());
  }
  // A press while it cools down starts nothing.
  const double left = Fighter::GetCountDownTimerBySkill(FighterSkillType::Crazy)->seconds();
  Tap(button.GetObject());
  EXPECT_DOUBLE_EQ(Fighter::GetCountDownTimerBySkill(FighterSkillType::Crazy)->seconds(), left);

  // 15.5 + 30 + 14.5 is exactly the 60 s of the row. The last check left the game paused, so the
  // button also recovers during a pause.
  clock_->AdvanceSeconds(14.5);
  Step();
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_TRUE(button.btn->IsInteractable());
}

// Fractions are cut off, and negative, NaN and infinite values become 0. A finite value too large
// for an int, such as 1e12, is clamped to the largest int instead; converting it directly would be
// undefined behaviour.
TEST(FighterSkillBtnText, WholeSecondsOfAnythingAreANumberOfSeconds) {
  struct Case {
    double seconds;
    int whole;
  };
  const Case cases[] = {{44.9, 44},
                        {0.2, 0},
                        {-3.0, 0},
                        {std::numeric_limits<double>::quiet_NaN(), 0},
                        {std::numeric_limits<double>::infinity(), 0},
                        {1e12, std::numeric_limits<int>::max()}};
  for (const Case& c : cases) EXPECT_EQ(FighterSkillBtn::WholeSeconds(c.seconds), c.whole) << c.seconds;
}

// Runs the fixture's tests at game speeds 1 and 6 with the same expected values, so prices, power
// and cooldowns must not depend on the speed.
INSTANTIATE_TEST_SUITE_P(Speeds, FighterUpgradeTest, ::testing::Values(1, 6));

}  // namespace
