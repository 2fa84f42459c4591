// The quick-buy button, the cannon tech rows, the home screen's balances and the ship pictures, on the
// real main scene; and the player's first session: buying, merging and finding the board as it was
// left after a restart.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/resource/GameResourceManager.h"
#include "game/framework/state/HomeState.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/gameplay/economy/CannonSKillManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/economy/TechItem.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using engine::BigInteger;

constexpr const char* kBuyButton = "OverlayCanvas/HomeUI/BuyConnon";

// The listener is a plain function without access to the fixture, so the count lives at file level
// and has to be set to 0 by the test that reads it.
int techBought = 0;
void OnBuyTech(const void*, const EventArgs*) { ++techBought; }

// Works on the booted main scene through what a player sees and touches: labels, taps, drags and
// toasts, with the store read directly where the saved value matters.
class QuickBuyAndTechTest : public skytest::BoardFixture {
 protected:
  ItemManager& Items() { return ItemManager::Instance(); }
  std::string Text(const std::string& path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
  std::string OfferedPrice() { return Text(kBuyButton + std::string("/TxtShipPrize")); }
  std::string CoinText() { return Text("OverlayCanvas/TopBar/CoinPill/Text"); }
  std::vector<std::string> Toasts() { return java_->host->Toasts().History(); }

  // Builds one row from the prefab on first use and repaints it for each skill row asked for. All
  // references it returns are the same object, so a later call also changes what an earlier
  // reference shows.
  TechItem& Row(int skillRow) {
    if (!row_) {
      engine::SceneObject* view = GetScene().Instantiate("Prefabs/TechItem", &Object("OverlayCanvas").GetTransform());
      row_ = view->GetComponent<TechItem>();
    }
    row_->UpdateUI(*ShooterDataManager::Instance().getDictData<SkillData>(skillRow));
    return *row_;
  }
  // Gives an empty name for an image without a sprite, so a missing picture fails a comparison
  // instead of crashing the test.
  std::string Sprite(const engine::Image* image) { return image->GetSprite() ? image->GetSprite()->Name() : ""; }

  TechItem* row_ = nullptr;
};

TEST_F(QuickBuyAndTechTest, TheQuickBuyButtonPaysTheOfferedShipOntoTheFirstEmptyCell) {
  BootWith(R"([{"itemId":10001,"gridId":0},{"itemId":10004,"gridId":2}])");
  EXPECT_EQ(CoinText(), "500");
  EXPECT_EQ(OfferedPrice(), "100");
  struct Buy {
    int cell;
    const char* coins;
    const char* nextPrice;
  };
  // Cell 2 is taken, so the ships land on 1, 3 and 4. Each price is what the previous purchase
  // offered: 500 - 100 = 400, 400 - 106 = 294, 294 - 113 = 181.
  const Buy buys[] = {{1, "400", "106"}, {3, "294", "113"}, {4, "181", "121"}};
  for (const Buy& b : buys) {
    SCOPED_TRACE(b.cell);
    Tap(Object(kBuyButton));
    EXPECT_EQ(IdAt(b.cell), 10001);
    EXPECT_EQ(CoinText(), b.coins);
    EXPECT_EQ(OfferedPrice(), b.nextPrice);
    ExpectSavedIsShown();
  }
  // Short of coins: nothing is spent and no ship appears; the video offer's daily cap tells why.
  UserInfoManager::Instance().SetCoinTimesByVideo(11);
  // Called for its side effect: it stores today's date under the key, so a later day check on the
  // same key finds no new day that could restart the count set above.
  UserInfoManager::Instance().IsDateChange(UserInfoManager::KEY_TIMES_VIDEO_COIN);
  // Below the 121 now offered, so the tap fails for lack of coins although cell 5 is free.
  store_->SetString("Coin", "50");
  Tap(Object(kBuyButton));
  EXPECT_EQ(IdAt(5), 0);
  EXPECT_EQ(store_->GetString("Coin"), "50");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"金币不足"}));
}

TEST_F(QuickBuyAndTechTest, AFullBoardBuysNothing) {
  std::string board = "[";
  // Fills cells 0 to 9, the storage cells. The firing slots stay empty, and the tap below must not
  // use them.
  for (int cell = 0; cell < 10; ++cell)
    board += (cell ? "," : "") + std::string(R"({"itemId":10001,"gridId":)") + std::to_string(cell) + "}";
  BootWith(board + "]");
  Tap(Object(kBuyButton));
  // The starting 500 coins would cover the price of 100, so it is the full board that stops the
  // purchase, and it does so without a toast.
  EXPECT_EQ(store_->GetString("Coin"), "500");
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(QuickBuyAndTechTest, TechRowsSellOnlyTheNextLevelAndPayAfterTheLimits) {
  Boot();
  EventManager::Instance().AddEventListener(ShooterEventDefine::BUY_TECH, EventHandler::Of(&OnBuyTech));
  // The counter outlives a single test, so it starts from 0 here.
  techBought = 0;
  CannonSKillManager& techs = CannonSKillManager::Instance();
  Items().AddItem(ItemID::Diamond, 300);

  // The power tech is at level 0, so its first row is the next level and the one on sale.
  TechItem& row = Row(101);
  EXPECT_EQ(row.TxtTag->GetText(), "+10%");
  EXPECT_EQ(row.TxtDesc->GetText(), "所有战舰子弹伤害提升");
  EXPECT_EQ(row.TxtPrize->GetText(), "100");
  EXPECT_TRUE(row.BtnIcon->ActiveSelf());
  EXPECT_EQ(Sprite(row.BtnBuy->GetComponent<engine::Image>()), "UI/btn_yellow");
  EXPECT_EQ(Sprite(row.ImgCard.Get()), "UI/Reward/tech_power");
  // The row was added after the scene booted, so the canvases are fitted again before a tap has to
  // find its button.
  engine::Canvas::FitAll(GetScene());
  Tap(row.BtnBuy->GetObject());
  EXPECT_EQ(techs.GetSkillLevel(CannonSkillType::AttackPowerMul), 1);
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(200));
  EXPECT_EQ(techBought, 1);
  // No Row call comes between the tap and this check, so the row has repainted itself after the
  // purchase.
  EXPECT_EQ(row.TxtPrize->GetText(), "已拥有");
  EXPECT_EQ(Sprite(row.BtnBuy->GetComponent<engine::Image>()), "UI/btn_grey");
  EXPECT_EQ(ShootGamePersistenDataHelper::GetSkillPersisData().at(CannonSkillType::AttackPowerMul), 1);

  // A later level is locked and costs nothing; a tap on it does nothing.
  TechItem& locked = Row(103);
  EXPECT_EQ(locked.TxtPrize->GetText(), "未解锁");
  EXPECT_FALSE(locked.BtnIcon->ActiveSelf());
  Tap(locked.BtnBuy->GetObject());
  // Calls the purchase directly as well, since the refusal has to come from the method itself and
  // not just from the button.
  EXPECT_FALSE(locked.BuyTechSkill(ItemID::Diamond));
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(200));

  // At the top level every row is owned and nothing is paid.
  techs.SkillDic[CannonSkillType::AttackPowerMul] = 10;
  TechItem& top = Row(110);
  EXPECT_EQ(top.TxtPrize->GetText(), "已拥有");
  EXPECT_FALSE(top.BuyTechSkill(ItemID::Diamond));
  EXPECT_EQ(Items().GetItemCount(ItemID::Diamond), BigInteger(200));
  EXPECT_EQ(techBought, 1);

  // Short of diamonds: a toast, nothing changes.
  TechItem& dear = Row(202);
  techs.SkillDic[CannonSkillType::AttackSpeedMul] = 1;
  // The row was painted while the speed tech was at level 0. It is painted again from its own data
  // now that level 1 makes this row the next one for sale.
  dear.UpdateUI(*dear.SkillData);
  store_->SetString("Diamond", "10");
  EXPECT_FALSE(dear.BuyTechSkill(ItemID::Diamond));
  // The history holds exactly this one entry, so the refusals of the locked and the owned rows
  // above showed no toast.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"钻石不足"}));
  EXPECT_EQ(techs.GetSkillLevel(CannonSkillType::AttackSpeedMul), 1);

  // The discount applies to the offered ship at once.
  store_->SetString("Diamond", "80");
  TechItem& discount = Row(301);
  EXPECT_EQ(Sprite(discount.ImgCard.Get()), "UI/Reward/tech_discount");
  EXPECT_EQ(OfferedPrice(), "100");
  EXPECT_TRUE(discount.BuyTechSkill(ItemID::Diamond));
  // The quick-buy button follows the new discount without a tap or a restart: 100 becomes 98.
  EXPECT_EQ(OfferedPrice(), "98");
  EXPECT_EQ(Sprite(Row(201).ImgCard.Get()), "UI/Reward/tech_speed");
}

TEST_F(QuickBuyAndTechTest, TheHomeScreenShowsTheBalancesInShortForm) {
  Boot();
  EXPECT_EQ(CoinText(), "500") << "entering the home state reads the starting balance";
  EXPECT_EQ(Text("OverlayCanvas/TopBar/DiamondPill/Text"), "0");
  Items().AddItem(ItemID::Coin, 1234);
  // The 1234 coins come on top of the starting 500, and 1734 is shown with three significant
  // digits, as is 12345678 below.
  EXPECT_EQ(CoinText(), "1.73K");
  Items().AddItem(ItemID::Diamond, BigInteger::Parse("12345678"));
  EXPECT_EQ(Text("OverlayCanvas/TopBar/DiamondPill/Text"), "12.3M");
}

TEST_F(QuickBuyAndTechTest, SalesPayTheBasePriceOfEveryShip) {
  Boot();
  // An empty optional stands for an item without a sale price, which is different from a price of
  // 0.
  struct Case {
    int id;
    std::optional<BigInteger> paid;
  };
  const Case cases[] = {{10001, BigInteger(100)},
                        {10049, ShooterDataManager::Instance().getDictData<BattleshipData>(10049)->BasePrice},
                        {10050, ShooterDataManager::Instance().getDictData<BattleshipData>(10050)->BasePrice},
                        {3001, std::nullopt},
                        {3002, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(HomeState::SalePrice(c.id), c.paid);
    // The action must be accepted for the gift boxes too, although they have no price, and the log
    // must stay free of errors.
    EXPECT_TRUE(ShootGameStateManager::Instance()->FireAction("Recycle", c.id));
  }
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

TEST_F(QuickBuyAndTechTest, AShipWithoutAPictureShowsTheFirstShip) {
  Boot();
  GameResourceManager& resources = GameResourceManager::Instance();
  EXPECT_EQ(resources.GetCannonSprite(10042)->Name(), "Altas/Ships/Ship10042");
  EXPECT_EQ(resources.GetCannonSprite(99999)->Name(), "Altas/Ships/Ship10001");
  // Exactly one error, so the lookup that found its picture logged nothing and the fallback is
  // reported once.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "==> GetCannonSprite : "), 1);
}

TEST_F(QuickBuyAndTechTest, APlayersFirstSessionSurvivesARestart) {
  Boot();
  engine::Canvas::FitAll(GetScene());
  EXPECT_EQ(Shown(), "10001@0 ");
  Tap(Object(kBuyButton));
  Tap(Object(kBuyButton));
  EXPECT_EQ(Shown(), "10001@0 10001@1 10001@2 ");
  // Dropping a ship on its equal merges them on the target cell: 10001 from cell 2 onto cell 0
  // leaves 10002 on 0 and empties 2. The drag below ends on an empty cell and just moves the ship.
  Drag(At(2), At(0));
  EXPECT_EQ(Shown(), "10002@0 10001@1 ");
  Drag(At(1), At(8));
  EXPECT_EQ(Shown(), "10002@0 10001@8 ");
  // Kept as shown before the restart, after two purchases at 100 and 106, to be compared with the
  // label of the new session.
  const std::string coins = CoinText();

  Restart();
  EXPECT_EQ(Shown(), "10002@0 10001@8 ");
  EXPECT_EQ(CoinText(), coins);
  // The merge above made a level 2 ship, and that highest level has to be read back after the
  // restart.
  EXPECT_EQ(UserInfoManager::Instance().MaxLevel(), 2);
  // 113 is the price after two purchases. Had the count been lost, the button would offer the ship
  // at 100 again.
  EXPECT_EQ(OfferedPrice(), "113") << "the purchase count survived too";
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

}  // namespace
