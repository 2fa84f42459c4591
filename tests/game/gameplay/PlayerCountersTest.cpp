// The player's counters: day changes of the daily counters, the first-activity stamp, the profile
// texts, the double-attack factor, and the cannon techs' levels.
#include <gtest/gtest.h>

#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "tests/game/framework/TableFixture.h"

namespace {

// The product is 86,400,000, which still fits the int it is computed in before it is widened.
constexpr int64_t kDayMs = 24 * 3600 * 1000;

class PlayerCountersTest : public skytest::TableFixture {
 protected:
  // Skill 1001 has rows for levels 1 and 2, 1003 has one row and 1002 has none, which gives the
  // level tests a tech that can rise, and one that cannot.
  PlayerCountersTest() {
    WriteTables({{"BuffData", R"({"1002": {"Id": 1002, "UpgradeData": 2}})"},
                 {"SkillData", R"({"11": {"Id": 11, "SkillId": 1001, "Level": 1, "Data": 10},
                                   "12": {"Id": 12, "SkillId": 1001, "Level": 2, "Data": 25},
                                   "31": {"Id": 31, "SkillId": 1003, "Level": 1, "Data": 5}})"}});
  }
  UserInfoManager& User() { return UserInfoManager::Instance(); }
};

TEST_F(PlayerCountersTest, ADayKeyChangesOnceADayAndTheUfoCounterRestartsWithIt) {
  EXPECT_TRUE(User().IsDateChange("SomeDay"));
  // The first call on an unknown key reports a change and stores the date, which is why the second
  // call says no. The stored day is a local one: the clock's start, 1,700,000,000,000 ms, is still
  // 14 November in UTC.
  EXPECT_EQ(store_->GetString("SomeDay"), "2023-11-15");
  EXPECT_FALSE(User().IsDateChange("SomeDay"));

  EXPECT_EQ(User().GetUFORewardTimes(), 0);
  User().SetUFORewardTimes(3);
  EXPECT_EQ(User().GetUFORewardTimes(), 3);
  User().SetCoinTimesByVideo(4);
  clock_->AdvanceMs(kDayMs);
  EXPECT_EQ(User().GetUFORewardTimes(), 0) << "a new day";
  EXPECT_EQ(User().GetCoinTimesByVideo(), 4) << "no day test inside the video counter";
  // Reading the UFO counter on the new day did not use up this key's change; each key keeps its
  // own date.
  EXPECT_TRUE(User().IsDateChange("SomeDay"));
  EXPECT_EQ(store_->GetString("SomeDay"), "2023-11-16");
}

TEST_F(PlayerCountersTest, ProfileTextsActivityStampAndDoubleAttack) {
  EXPECT_EQ(User().GetUserName(), "游客登录");
  EXPECT_EQ(User().GetUserImage(), "");
  EXPECT_FALSE(store_->Has("WECHAT_USER_NICK_NAME")) << "profile reads write nothing";
  store_->SetString("WECHAT_USER_NICK_NAME", "小明");
  // The name is read from the store at each call, so a profile saved later replaces the default
  // text.
  EXPECT_EQ(User().GetUserName(), "小明");

  const int64_t first = User().GetUserActiveTimeStamp();
  EXPECT_EQ(first, 1'700'000'000'000LL);
  clock_->AdvanceMs(kDayMs);
  // The stamp is taken once, at the first request, and a day later the same value comes back.
  EXPECT_EQ(User().GetUserActiveTimeStamp(), first);

  EXPECT_EQ(User().DoubleAttackFactor(), 1);
  store_->SetInt("DoubleAttackCurTimeTick", 30);
  EXPECT_EQ(User().DoubleAttackFactor(), 2);
  EXPECT_EQ(User().MaxLevel(), 1);
}

TEST_F(PlayerCountersTest, CannonTechLevelsAreCompletedSavedAndCappedAtTheTopRow) {
  store_->SetString("CannonSkill", R"({"AttackPowerMul":1})");
  CannonSKillManager& techs = CannonSKillManager::Instance();
  // The saved levels must be in the store before Init, which reads them, adds the missing techs at
  // level 0 and writes the completed set back.
  techs.Init();
  EXPECT_EQ(techs.SkillDic.size(), 3u);
  EXPECT_EQ(store_->GetString("CannonSkill"), R"({"AttackPowerMul":1,"AttackSpeedMul":0,"ShopPriceDiscount":0})");
  EXPECT_EQ(techs.GetCurrentSkillData(CannonSkillType::AttackSpeedMul), nullptr) << "level 0";
  ASSERT_NE(techs.GetCurrentSkillData(CannonSkillType::AttackPowerMul), nullptr);
  EXPECT_EQ(techs.GetCurrentSkillData(CannonSkillType::AttackPowerMul)->Data, 10);
  EXPECT_EQ(techs.GetMaxLevel(CannonSkillType::AttackPowerMul), 2);
  // A tech without rows has top level 0, so its level 0 already counts as the top and the upgrade
  // below is refused.
  EXPECT_EQ(techs.GetMaxLevel(CannonSkillType::AttackSpeedMul), 0);

  EXPECT_TRUE(techs.UpGradeLevel(CannonSkillType::AttackPowerMul));
  EXPECT_FALSE(techs.UpGradeLevel(CannonSkillType::AttackPowerMul)) << "at the top row";
  EXPECT_FALSE(techs.UpGradeLevel(CannonSkillType::AttackSpeedMul)) << "no rows at all";
  // Read back through the persistence helper, which shows that the successful upgrade was saved
  // and the refused ones changed nothing.
  EXPECT_EQ(ShootGamePersistenDataHelper::GetSkillPersisData().at(CannonSkillType::AttackPowerMul), 2);
}

}  // namespace
