// The board's restore from the saved board, its spawns and removals, the mergeable pair of the
// auto-merge, and the bag of ships waiting for a free cell, with its survival across a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "game/framework/GameController.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/merge/BagManager.h"
#include "game/gameplay/merge/Cannon.h"
#include "game/gameplay/merge/GiftBox.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

// Every storage cell full: ships 10010..10019 on cells 0..9.
std::string FullStorage(const std::string& more = "") {
  std::string board = "[";
  for (int cell = 0; cell < 10; ++cell) {
    board += (cell ? "," : "") + std::string(R"({"itemId":)") + std::to_string(10010 + cell) + R"(,"gridId":)" +
             std::to_string(cell) + "}";
  }
  return board + more + "]";
}

class MergeGridTest : public skytest::BoardFixture {
 protected:
  size_t HandedOut(int poolId) { return PoolManager::Instance()->GetPool(poolId)->UsedCount(); }
  std::string Bag() {
    std::string ids;
    for (const BattleshipData* ship : BagManager::Instance().ShipList) ids += std::to_string(ship->Id) + " ";
    return ids;
  }
  const BattleshipData& Ship(int id) { return *ShooterDataManager::Instance().getDictData<BattleshipData>(id); }
};

TEST_F(MergeGridTest, AFreshInstallGetsOneShipOnCellZero) {
  Boot();
  engine::Canvas::FitAll(GetScene());
  EXPECT_EQ(Shown(), "10001@0 ");
  EXPECT_EQ(Saved(), "10001@0 ");
  const auto& ship = dynamic_cast<const Cannon&>(*ItemAt(0));
  EXPECT_EQ(ship.image->GetSprite()->Name(), "Altas/Ships/Ship10001");
  EXPECT_EQ(ship.levelText->GetText(), "1");
  EXPECT_EQ(ship.BattleshipData->Id, 10001);
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << log_.Text();
}

TEST_F(MergeGridTest, ForeignSavedBoardsStartUpKeepingTheFirstRecordOfACell) {
  const std::string saved = R"([{"itemId":10003,"gridId":2},{"itemId":10007,"gridId":99},{"itemId":10004,"gridId":2},)"
                            R"({"itemId":20001,"gridId":3},{"itemId":3002,"gridId":4},{"itemId":10012,"gridId":13}])";
  BootWith(saved);
  EXPECT_EQ(Shown(), "10003@2 3002@4 10012@13 ");
  EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "MergeGridController"), 3) << log_.Text();
  EXPECT_EQ(store_->GetString("GridInfo"), saved) << "restoring does not save";
  // The big gift box is restored as one, with its picture, and the slot's ship knows it stands there.
  const auto* box = dynamic_cast<const GiftBox*>(ItemAt(4));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->image->GetSprite()->Name(), "Altas/Items/biggiftbox");
  EXPECT_FALSE(box->CanDrag());
  EXPECT_TRUE(dynamic_cast<const Cannon&>(*ItemAt(13)).InFighting());
  EXPECT_EQ(dynamic_cast<const Cannon&>(*ItemAt(2)).levelText->GetText(), "3");
}

TEST_F(MergeGridTest, SpawnsUseTheFirstEmptyStorageCellAndGiftBoxesGoBackToTheirPool) {
  BootWith(FullStorage(R"(,{"itemId":3001,"gridId":12})"));
  EXPECT_EQ(Board().GetEmptyNormalGrid(), -1) << "empty firing slots do not count";
  EXPECT_FALSE(Board().SpawnCanon(10001));
  EXPECT_FALSE(Board().SpawnGiftBox(ItemID::GiftBox));
  const std::string full = Saved();

  // A gift box opened in place goes back to its pool.
  Board().SpawnCanon(10001, 3);  // a ship in place of a ship
  const size_t boxes = HandedOut(GiftBox::PoolId);
  GiftBox* box = dynamic_cast<GiftBox*>(ItemAt(12));
  Board().SpawnCanon(10005, 12);
  EXPECT_EQ(IdAt(12), 10005);
  EXPECT_EQ(HandedOut(GiftBox::PoolId), boxes - 1);
  ASSERT_TRUE(box && box->IsAlive()) << "pooled, not destroyed";
  EXPECT_FALSE(box->IsSpawned());
  ExpectSavedIsShown();

  // A removed ship frees its cell; new items take the first free storage cell.
  Board().DestroyItem(6);
  Board().DestroyItem(2);
  EXPECT_EQ(Board().GetEmptyNormalGrid(), 2);
  ASSERT_TRUE(Board().SpawnGiftBox(ItemID::BigGiftBox));
  auto* fresh = dynamic_cast<GiftBox*>(ItemAt(2));
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->flying);
  EXPECT_GT(fresh->GetTransform().Position().y, Cell(2).GetGridPos().y + 300) << "it falls from the drop point";
  EXPECT_EQ(fresh->image->GetSprite()->Name(), "Altas/Items/biggiftbox");
  Run(2.1f);
  EXPECT_FALSE(fresh->flying);
  ASSERT_TRUE(Board().SpawnCanon(10002));
  EXPECT_EQ(IdAt(6), 10002);
  ExpectSavedIsShown();
  EXPECT_NE(Saved(), full);

  const size_t before = HandedOut(GiftBox::PoolId);
  Board().DestroyItem(2);
  EXPECT_EQ(HandedOut(GiftBox::PoolId), before - 1);
  EXPECT_EQ(ItemAt(2), nullptr);
  ExpectSavedIsShown();
}

TEST_F(MergeGridTest, TheMergeablePairSkipsFiringSlotsAndTopLevelShips) {
  struct Case {
    const char* board;
    int first, second;  // cells; -1: no pair
  };
  const Case cases[] = {
      {R"([{"itemId":10002,"gridId":1},{"itemId":10003,"gridId":2},{"itemId":10002,"gridId":5},)"
       R"({"itemId":10002,"gridId":10}])",
       1, 5},
      {R"([{"itemId":10002,"gridId":1},{"itemId":10002,"gridId":11}])", -1, -1},
      {R"([{"itemId":10050,"gridId":0},{"itemId":10050,"gridId":1}])", -1, -1},
      {R"([{"itemId":3001,"gridId":0},{"itemId":3001,"gridId":1}])", -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    BootWith(c.board);
    const auto pair = Board().GetMergeItems();
    if (c.first < 0) {
      EXPECT_TRUE(pair.empty());
      continue;
    }
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], ItemAt(c.first));
    EXPECT_EQ(pair[1], ItemAt(c.second));
  }
}

TEST_F(MergeGridTest, TheBagPlacesItsOldestShipsFirstAndSurvivesARestart) {
  BootWith(FullStorage());
  BagManager& bag = BagManager::Instance();
  for (int id : {10001, 10002, 10003}) bag.Add(Ship(id));
  // A random ship with a full board goes to the bag too, and its id is what was added.
  const int rolled = ItemManager::Instance().AddItem(ItemID::RadomCannon, 1);
  EXPECT_TRUE(ItemManager::IsCannonID(rolled));
  const std::string waiting = std::to_string(rolled) + " 10003 10002 10001 ";
  EXPECT_EQ(Bag(), waiting);
  Run(2.0f);
  EXPECT_EQ(Bag(), waiting) << "no free cell";

  Restart();
  engine::Canvas::FitAll(GetScene());
  EXPECT_EQ(Bag(), waiting) << "the bag was saved";
  // While the battle is paused the bag waits.
  GameController::Instance()->Pause(true);
  Board().DestroyItem(7);
  Board().DestroyItem(3);
  Run(2.0f);
  EXPECT_EQ(Bag(), waiting);
  GameController::Instance()->Pause(false);
  Run(1.1f);
  EXPECT_EQ(IdAt(3), 10001) << "the oldest first, on the first free cell";
  EXPECT_EQ(IdAt(7), 10002);
  EXPECT_EQ(Bag(), std::to_string(rolled) + " 10003 ");
  EXPECT_EQ(store_->GetString("BagInfo"), "[" + std::to_string(rolled) + ",10003]");
  ExpectSavedIsShown();

  Restart();
  EXPECT_EQ(Shown(), Saved()) << "the board as it was left";
}

}  // namespace
