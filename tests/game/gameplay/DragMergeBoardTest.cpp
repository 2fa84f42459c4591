// The home board's moves, each driven by a pointer drag through the real pointer input: moves to empty
// cells and firing slots, merges, swaps, sales on the recycle targets and refused drops. After every
// move the saved board must be what the cells show.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/gameplay/merge/Cannon.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

constexpr const char* kBuyButton = "OverlayCanvas/HomeUI/BuyConnon";
constexpr const char* kRecycleBin = "OverlayCanvas/HomeUI/btn_recycle";

std::map<std::string, int>& Seen() {
  static std::map<std::string, int> seen;
  return seen;
}
void OnBegin(const void*, const EventArgs*) { ++Seen()["begin"]; }
void OnEnd(const void*, const EventArgs*) { ++Seen()["end"]; }
void OnEnter(const void*, const EventArgs*) { ++Seen()["enter"]; }
void OnLeave(const void*, const EventArgs*) { ++Seen()["leave"]; }

class DragMergeBoardTest : public skytest::BoardFixture {
 protected:
  DragMergeBoardTest() { Seen().clear(); }
  void CountDragEvents() {
    EventManager& events = EventManager::Instance();
    events.AddEventListener(ShooterEventDefine::ON_SHIP_DRAG_BEGIN, EventHandler::Of(&OnBegin));
    events.AddEventListener(ShooterEventDefine::ON_SHIP_DRAG_END, EventHandler::Of(&OnEnd));
    events.AddEventListener(ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_ENTER, EventHandler::Of(&OnEnter));
    events.AddEventListener(ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_LEAVE, EventHandler::Of(&OnLeave));
  }
  size_t ShipsHandedOut() { return PoolManager::Instance()->GetPool(Cannon::PoolId)->UsedCount(); }
};

TEST_F(DragMergeBoardTest, ShipsMoveToEmptyCellsEarlierOrLaterAndOntoFiringSlots) {
  BootWith(R"([{"itemId":10001,"gridId":3},{"itemId":10002,"gridId":5}])");
  ExpectSavedIsShown();
  struct Move {
    int from, to;
    const char* saved;
  };
  const Move moves[] = {
      {3, 1, "10001@1 10002@5 "},     // an earlier cell: the ship's old cell is the one emptied
      {5, 8, "10001@1 10002@8 "},     // a later cell
      {1, 12, "10002@8 10001@12 "},   // the third firing slot
      {12, 14, "10002@8 10001@14 "},  // slot to slot
      {14, 0, "10001@0 10002@8 "},    // back to storage
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(std::to_string(m.from) + " -> " + std::to_string(m.to));
    BaseDragMergeItem* ship = ItemAt(m.from);
    Drag(At(m.from), At(m.to));
    EXPECT_EQ(ItemAt(m.to), ship);
    EXPECT_EQ(ItemAt(m.from), nullptr);
    EXPECT_EQ(Saved(), m.saved);
    ExpectSavedIsShown();
    EXPECT_EQ(dynamic_cast<Cannon*>(ship)->InFighting(), m.to >= kSlot0);
  }
  // The cells show whether they hold a ship.
  Drag(At(0), At(11));
  EXPECT_EQ(Cell(11).GetComponent<engine::Image>()->GetSprite()->Name(), BaseGrid::kFightFull);
  EXPECT_EQ(Cell(0).GetComponent<engine::Image>()->GetSprite()->Name(), BaseGrid::kNormalEmpty);
  EXPECT_EQ(Cell(8).GetComponent<engine::Image>()->GetSprite()->Name(), BaseGrid::kNormalFull);
  EXPECT_EQ(Cell(12).GetComponent<engine::Image>()->GetSprite()->Name(), BaseGrid::kFightEmpty);
}

TEST_F(DragMergeBoardTest, AMergeWithoutOtherFreeShipsInThePoolEmptiesTheRightCell) {
  // Every cell holds a ship, so the pool has no idle one: the new ship reuses a merged one. The target
  // comes first in board order.
  std::string board = R"([{"itemId":10002,"gridId":0},{"itemId":10002,"gridId":7})";
  for (int cell = 1; cell < 15; ++cell) {
    if (cell != 7)
      board += R"(,{"itemId":)" + std::to_string(10010 + cell) + R"(,"gridId":)" + std::to_string(cell) + "}";
  }
  BootWith(board + "]");
  ASSERT_EQ(PoolManager::Instance()->GetPool(Cannon::PoolId)->FreedCount(), 0u);
  Drag(At(7), At(0));
  EXPECT_EQ(IdAt(0), 10003);
  EXPECT_EQ(ItemAt(7), nullptr);
  ExpectSavedIsShown();
  EXPECT_EQ(ShipsHandedOut(), 14u);
  EXPECT_EQ(UserInfoManager::Instance().MaxLevel(), 3);
  EXPECT_TRUE(dynamic_cast<Cannon*>(ItemAt(0))->Merge->ActiveSelf()) << "the merge effect plays";
  int holding = 0;
  for (const auto& grid : Board().gridObjects) holding += grid->item == ItemAt(0);
  EXPECT_EQ(holding, 1);
  // A merge below the top level leaves the top level alone.
  Drag(At(1), At(2));
  EXPECT_EQ(UserInfoManager::Instance().MaxLevel(), 3);
}

TEST_F(DragMergeBoardTest, ASwappedShipInFlightIsNoMergePartnerUntilItLands) {
  BootWith(R"([{"itemId":10001,"gridId":0},{"itemId":10002,"gridId":1},{"itemId":10002,"gridId":2}])");
  BaseDragMergeItem* one = ItemAt(0);
  BaseDragMergeItem* flying = ItemAt(1);
  Drag(At(0), At(1), false);
  EXPECT_EQ(ItemAt(1), one) << "the dragged ship takes the cell at once";
  EXPECT_EQ(ItemAt(0), flying);
  Step(5);
  ASSERT_TRUE(flying->isOperating) << "the other ship is still flying";
  // The auto-merge's tick: no pair while one of the two equal ships flies.
  EXPECT_TRUE(Board().GetMergeItems().empty());
  // A drag of the flying ship is refused.
  Drag(ScreenPointOf(flying->GetObject()), At(5), false);
  EXPECT_EQ(ItemAt(0), flying);
  Run(3.0f);
  EXPECT_EQ(Saved(), "10002@0 10001@1 10002@2 ");
  ExpectSavedIsShown();

  // Landed, it pairs up again; the first merges into the second.
  const auto pair = Board().GetMergeItems();
  ASSERT_EQ(pair.size(), 2u);
  EXPECT_EQ(pair[0], flying);
  EXPECT_EQ(pair[1], ItemAt(2));
  pair[0]->MergeTo(*pair[1]);
  Run(3.0f);
  EXPECT_EQ(Saved(), "10001@1 10003@2 ");
  ExpectSavedIsShown();
}

TEST_F(DragMergeBoardTest, ShipsAreSoldOnEitherRecycleTarget) {
  BootWith(R"([{"itemId":10001,"gridId":0},{"itemId":10003,"gridId":1}])");
  const size_t before = ShipsHandedOut();
  Drag(At(1), At(kBuyButton));
  EXPECT_EQ(ItemAt(1), nullptr);
  EXPECT_EQ(Saved(), "10001@0 ");
  ExpectSavedIsShown();
  EXPECT_EQ(ShipsHandedOut(), before - 1) << "the sold ship went back to its pool";
  Drag(At(0), At(kRecycleBin));
  EXPECT_EQ(Saved(), "");
  EXPECT_EQ(ShipsHandedOut(), before - 2);
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 0) << log_.Text();
}

TEST_F(DragMergeBoardTest, TheQuickBuyButtonTurnsIntoTheRecycleTargetDuringADrag) {
  BootWith(R"([{"itemId":10003,"gridId":0}])");
  CountDragEvents();
  const auto& group = *Object(kBuyButton).GetComponent<engine::CanvasGroup>();
  const auto& price = *Object(kBuyButton + std::string("/TxtShipPrize")).GetComponent<engine::Text>();
  const std::string offer = price.GetText();
  events_->InjectPointerDown(0, At(0));
  events_->InjectPointerMove(0, At(5));
  Step();
  EXPECT_FLOAT_EQ(group.GetAlpha(), 0.5f);
  EXPECT_EQ(price.GetText(), "可获得342");
  EXPECT_FALSE(Object(kBuyButton + std::string("/ImgShip")).ActiveSelf());
  // In and out of the recycle target twice.
  for (int i = 0; i < 2; ++i) {
    events_->InjectPointerMove(0, At(kBuyButton));
    Step();
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    events_->InjectPointerMove(0, At(kBuyButton) + engine::Vector2{5, 5});
    events_->InjectPointerMove(0, At(6));
    Step();
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.5f);
  }
  events_->InjectPointerUp(0, At(6));
  Run(3.0f);
  EXPECT_EQ(Seen()["begin"], 1);
  EXPECT_EQ(Seen()["enter"], 2);
  EXPECT_EQ(Seen()["leave"], 2);
  EXPECT_EQ(Seen()["end"], 1);
  EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
  EXPECT_EQ(price.GetText(), offer);
  EXPECT_TRUE(Object(kBuyButton + std::string("/ImgShip")).ActiveSelf());
  EXPECT_EQ(Saved(), "10003@6 ");
  ExpectSavedIsShown();
}

TEST_F(DragMergeBoardTest, RefusedDropsFlyBackAndChangeNothing) {
  struct Case {
    const char* what;
    const char* board;
    engine::Vector2 offset;  // from the target cell's centre
    int target;              // -1: a point on the battle field
  };
  const Case cases[] = {
      {"away from every cell", R"([{"itemId":10001,"gridId":0}])", {0, 0}, -1},
      {"exactly 50 units from a cell", R"([{"itemId":10001,"gridId":0}])", {0, 50}, 6},
      {"onto its own cell", R"([{"itemId":10001,"gridId":0}])", {10, 0}, 0},
      {"onto a gift box", R"([{"itemId":10001,"gridId":0},{"itemId":3001,"gridId":4}])", {0, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BootWith(c.board);
    const std::string before = Saved();
    BaseDragMergeItem* ship = ItemAt(0);
    const engine::Vector2 to = c.target < 0 ? engine::Vector2{360, 900} : At(c.target) + c.offset;
    Drag(At(0), to, false);
    EXPECT_TRUE(ship->isOperating) << "it flies back";
    Run(3.0f);
    EXPECT_EQ(ItemAt(0), ship);
    EXPECT_EQ(Saved(), before);
    ExpectSavedIsShown();
  }
  // Just inside the distance it lands.
  BootWith(R"([{"itemId":10001,"gridId":0}])");
  Drag(At(0), At(6) + engine::Vector2{0, 49.9f});
  EXPECT_EQ(Saved(), "10001@6 ");
  ExpectSavedIsShown();
}

TEST_F(DragMergeBoardTest, GiftBoxesStayPutAndLastLevelShipsSwap) {
  BootWith(R"([{"itemId":3001,"gridId":0},{"itemId":10050,"gridId":1},{"itemId":10050,"gridId":2}])");
  CountDragEvents();
  BaseDragMergeItem* box = ItemAt(0);
  Drag(At(0), At(kBuyButton));
  Drag(At(0), At(5));
  EXPECT_EQ(ItemAt(0), box) << "a gift box cannot be dragged or sold";
  EXPECT_TRUE(box->image->raycastTarget);
  EXPECT_EQ(Seen()["begin"], 0);

  BaseDragMergeItem* first = ItemAt(1);
  BaseDragMergeItem* second = ItemAt(2);
  Drag(At(1), At(2));
  EXPECT_EQ(ItemAt(2), first) << "no next level: the two swap";
  EXPECT_EQ(ItemAt(1), second);
  EXPECT_EQ(Saved(), "3001@0 10050@1 10050@2 ");
  ExpectSavedIsShown();
}

TEST_F(DragMergeBoardTest, AShipFlyingIntoAMergeCannotBeDragged) {
  BootWith(R"([{"itemId":10001,"gridId":0},{"itemId":10001,"gridId":9},{"itemId":10004,"gridId":4}])");
  BaseDragMergeItem* merging = ItemAt(9);
  // Released off the target's centre, it takes a few frames to fly into the merge.
  Drag(At(9), At(0) + engine::Vector2{0, 45}, false);
  ASSERT_TRUE(merging->isOperating);
  // Pressed where it flies and released on an empty cell: nothing happens.
  Drag(ScreenPointOf(merging->GetObject()), At(3), false);
  Run(3.0f);
  EXPECT_EQ(Saved(), "10002@0 10004@4 ");
  ExpectSavedIsShown();
}

}  // namespace
