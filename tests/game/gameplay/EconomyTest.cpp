// Items and balances, ship prices from purchase counts, the best-value ship and short numbers, on
// tables of the test's own.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "tests/game/framework/TableFixture.h"

namespace {

using engine::BigInteger;

// Ships of levels 1..14: each base price given, or 100 * 2^(L-1) when not.
std::string Ships(const std::map<int, std::string>& prices) {
  // Builds the table as JSON text with one row per level. Level 3 without a given price becomes Id
  // 10003, price 400 and 13 diamonds. In the format string doubled braces stand for literal ones.
  std::string text = "{";
  for (int level = 1; level <= 14; ++level) {
    auto it = prices.find(level);
    // The default doubles with each level, as merging two ships gives one of the next. Each ship
    // thus costs 100 per level-1 ship it contains, and a test makes one a bargain by overriding
    // its price.
    const std::string price =
        it != prices.end() ? it->second : (BigInteger(100) * BigInteger::Pow(2, level - 1)).ToString();
    text += fmt::format(R"("{0}": {{"Id": {0}, "Level": {1}, "_BasePrice": "{2}", "Diamond": {3}}})", 10000 + level,
                        level, price, 10 + level);
    text += level < 14 ? "," : "}";
  }
  return text;
}

// The 500 in row 28 is the starting coin balance the tests expect: adding 10 to an unread balance
// gives 510.
constexpr const char* kOther = R"({"28": {"Id": 28, "Data": 500}, "3": {"Id": 3, "Data": 300}})";
// The price discount in percent by tech level. Level 1 turns 1000000 into 900000; level 0 has no
// row and leaves prices alone.
constexpr const char* kDiscount = R"({"301": {"Id": 301, "SkillId": 1003, "Level": 1, "Data": 10},
                                      "302": {"Id": 302, "SkillId": 1003, "Level": 2, "Data": 20}})";

class EconomyTest : public skytest::TableFixture {
 protected:
  // Call this first in any test that reads prices, balances or limits. Without a shop argument the
  // shop table is empty.
  void Tables(const std::map<int, std::string>& prices = {}, const char* shop = "{}") {
    WriteTables(
        {{"BattleshipData", Ships(prices)}, {"OtherData", kOther}, {"SkillData", kDiscount}, {"ShopData", shop}});
  }
  ItemManager& Items() { return ItemManager::Instance(); }
  BigInteger Coins() { return Items().GetItemCount(ItemID::Coin); }
  // Only levels 1 to 14 have a row; the result is dereferenced without a check.
  const BattleshipData& Ship(int level) {
    return *ShooterDataManager::Instance().getDictData<BattleshipData>(10000 + level);
  }
  // Buys ship `level` with coins at its current price; answers the price paid.
  std::string BuyWithCoins(int level) {
    // The price is read before the purchase, because a purchase raises the stored count and with
    // it the next price.
    const BigInteger price = Items().GetBattleshipPrize(ItemID::Coin, Ship(level));
    EXPECT_TRUE(Items().ConsumeItem(ItemID::Coin, price, 10000 + level, false));
    return price.ToString();
  }
};

TEST_F(EconomyTest, TheFirstCoinReadStoresTheStartingBalanceAndAddsAndSpendsKeepIt) {
  Tables();
  // An add before any read starts from the starting balance instead of being dropped.
  EXPECT_EQ(Items().AddItem(ItemID::Coin, 10), 1001);
  EXPECT_EQ(store_->GetString("Coin"), "510");
  EXPECT_TRUE(Items().ConsumeItem(ItemID::Coin, 510, 0));
  EXPECT_EQ(Coins(), BigInteger(0));
  // The 0 left by the last spend is a stored balance, so the starting 500 does not come back, and
  // a refused spend takes nothing.
  EXPECT_FALSE(Items().ConsumeItem(ItemID::Coin, 1, 0));
  EXPECT_EQ(Coins(), BigInteger(0));

  // A spend before any read also sees the starting balance.
  store_->DeleteAll();
  EXPECT_TRUE(Items().ConsumeItem(ItemID::Coin, 200, 0));
  EXPECT_EQ(store_->GetString("Coin"), "300");

  EXPECT_EQ(Items().AddItem(ItemID::Diamond, 7), 1002);
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(7));
  EXPECT_FALSE(Items().ConsumeItem(ItemID::Diamond, 8, 0));
  EXPECT_TRUE(Items().ConsumeItem(ItemID::Diamond, 7, 0));
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(0));

  // Stored as an integer under a key of its own, so neither the coins nor the diamonds change.
  EXPECT_EQ(Items().AddItem(ItemID::FreeSpinMul, 3), 3003);
  EXPECT_EQ(store_->GetInt("FreeSpinNextMul"), 3);
  EXPECT_EQ(store_->GetString("Coin"), "300") << "the multiplier is no balance";
}

TEST_F(EconomyTest, CoinPricesFollowThePurchaseCountAndTheDiscountTech) {
  Tables({{3, "1000000"}});
  // Enough for all six purchases, which cost about 6.1 million together, so none can fail for lack
  // of coins.
  PrefsUtils::AddBigInteger("Coin", BigInteger::Parse("100000000"), 100000000);
  struct Case {
    const char* what;
    int discountLevel;
    const char* prices[3];
  };
  // The discount applies to the grown price and fractions are dropped: 90% of 1064808 is 958327.2,
  // paid as 958327.
  const Case cases[] = {
      {"no discount", 0, {"1000000", "1064808", "1139734"}},
      {"discount 10%", 1, {"900000", "958327", "1025760"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the stored count the second case starts again at the first price.
    store_->Delete("ShipPrize10003");
    CannonSKillManager::Instance().SkillDic[CannonSkillType::ShopPriceDiscount] = c.discountLevel;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BuyWithCoins(3), c.prices[i]) << "purchase " << i + 1;
    // A missing count is priced as 1, so three coin purchases leave 4, not 3.
    EXPECT_EQ(store_->GetInt("ShipPrize10003"), 4);
  }
}

TEST_F(EconomyTest, ADiamondPurchaseCreatesTheCountAtZero) {
  Tables({{3, "1000000"}});
  Items().AddItem(ItemID::Diamond, 100);
  const BigInteger diamonds = Items().GetBattleshipPrize(ItemID::Diamond, Ship(3));
  EXPECT_EQ(diamonds, BigInteger(13));
  EXPECT_TRUE(Items().ConsumeItem(ItemID::Diamond, diamonds, 10003, false));
  // The default of -1 tells a stored 0 from a missing key. The coin price then falls below the
  // base, to 929410, because the base price belongs to count 1.
  EXPECT_EQ(store_->GetInt("ShipPrize10003", -1), 0);
  EXPECT_EQ(Items().GetBattleshipPrize(ItemID::Coin, Ship(3)), BigInteger(929410));
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(87));
}

TEST_F(EconomyTest, PricesOfVeryHighPurchaseCountsStopGrowingInsteadOfFailing) {
  Tables({{3, "1000"}});
  // Writes the count directly, so each price depends on its argument alone and the calls may come
  // in any order.
  const auto priceAt = [&](int count) {
    store_->SetInt("ShipPrize10003", count);
    return Items().GetBattleshipPrize(ItemID::Coin, Ship(3));
  };
  const BigInteger nearTop = priceAt(1300);
  const BigInteger beyond = priceAt(2000);
  EXPECT_GT(nearTop, priceAt(1000));
  EXPECT_GE(beyond, nearTop);
  // Growth has ended by count 2000: the largest int gives the same price, without overflow or a
  // logged error.
  EXPECT_EQ(priceAt(INT_MAX), beyond);
  EXPECT_GT(beyond, BigInteger::Parse("1000000000000000000000000000000000000000"));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

TEST_F(EconomyTest, TheBestValueShipIsTheCheapestPerLevelOneShipAndTiesGoLow) {
  // Per level-1 ship: levels 1..3 cost 100 each, levels 4 and 5 cost 90, the rest 100.
  Tables({{4, "720"}, {5, "1440"}}, R"({"1": {"Id": 1, "CoinBuyMax": 3}, "2": {"Id": 2, "CoinBuyMax": 5},
                                       "13": {"Id": 13, "CoinBuyMax": 2}, "14": {"Id": 14, "CoinBuyMax": 5}})");
  struct Case {
    int maxLevel;
    int expected;
  };
  // The shop row of the player's top level sets the highest level on offer, and the top level
  // minus 9 the lowest. Levels 4 and 5 cost 90 per level-1 ship: 720 / 8 and 1440 / 16.
  const Case cases[] = {
      {1, 10001},   // levels 1..3 all tie: the lowest wins
      {2, 10004},   // levels 1..5: 4 and 5 tie below the rest
      {14, 10005},  // only levels from 5 (14 - 9) up
      {13, 10004},  // the limit 2 lies below 4 (13 - 9): only level 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxLevel);
    // The last case lowers the level from 14 to 13, so the setter must accept a smaller value too.
    UserInfoManager::Instance().SetMaxLevel(c.maxLevel);
    const BattleshipData* best = Items().GetBestMatchBattleship(ItemID::Coin);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->Id, c.expected);
  }
}

TEST_F(EconomyTest, ShortNumbersKeepThreeDigitsAndOneSuffixPerGroup) {
  struct Case {
    std::string number;
    const char* shown;
  };
  const std::string twentyFour(24, '9');
  // Digits are cut off, not rounded: 9999999999 shows 9.99B. The single letters end with S at
  // 10^21 and two-letter suffixes start with aa at 10^24, the eighth group of three digits. There
  // are 26 x 26 = 676 of them, so aaa begins at group 8 + 676.
  const Case cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1.00K"},
      {"1234", "1.23K"},
      {"12345", "12.3K"},
      {"100000", "100K"},
      {"123456", "123K"},
      {"1234567", "1.23M"},
      {"9999999999", "9.99B"},
      {"1" + std::string(21, '0'), "1.00S"},
      {twentyFour, "999S"},
      {"1" + std::string(24, '0'), "1.00aa"},
      {"25" + std::string(25, '0'), "250aa"},
      {"1" + std::string(27, '0'), "1.00ab"},
      {"1" + std::string(3 * (8 + 676), '0'), "1.00aaa"},
      {"-1234", "-1.23K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(ItemManager::GetSuffix(c.number), c.shown);
    // The text and number overloads must agree, including for negative values.
    EXPECT_EQ(ItemManager::GetSuffix(BigInteger::Parse(c.number)), c.shown);
  }
  EXPECT_EQ(ItemManager::GetSuffix(int64_t{1234567}), "1.23M");
}

TEST_F(EconomyTest, ShipIdsAndBuyLimits) {
  // Each currency has a different limit, so reading the wrong column would show. Gift boxes have
  // no column and get 1.
  Tables({}, R"({"1": {"Id": 1, "DiamondBuyMax": 4, "VRBuyMax": 3, "CoinBuyMax": 2}})");
  for (int id : {10000, 10051, 3001}) EXPECT_FALSE(ItemManager::IsCannonID(id)) << id;
  for (int id : {10001, 10050}) EXPECT_TRUE(ItemManager::IsCannonID(id)) << id;
  EXPECT_EQ(Items().GetBattleshipMaxLevel(ItemID::Coin), 2);
  EXPECT_EQ(Items().GetBattleshipMaxLevel(ItemID::Diamond), 4);
  EXPECT_EQ(Items().GetBattleshipMaxLevel(ItemID::Video), 3);
  EXPECT_EQ(Items().GetBattleshipMaxLevel(ItemID::GiftBox), 1);
  // Ships paid for by video cost nothing, whatever their level's base price.
  EXPECT_EQ(Items().GetBattleshipPrize(ItemID::Video, Ship(2)), BigInteger(0));
}

}  // namespace
