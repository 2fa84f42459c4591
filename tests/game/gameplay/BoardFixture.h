#pragma once

// The real main scene with its home board, driven through the real pointer input: drags are pressed,
// moved and released with injected pointer events, and every check compares the saved board with what
// the cells show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/ui/Canvas.h"
#include "game/framework/persist/GridPersisData.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"
#include "game/gameplay/merge/BaseGrid.h"
#include "game/gameplay/merge/MergeGridController.h"
#include "tests/support/MainSceneFixture.h"

namespace skytest {

class BoardFixture : public MainSceneFixture {
 protected:
  // Storage cells 0..9, then the firing slots 10..14.
  static constexpr int kStorageCells = 10;
  static constexpr int kSlot0 = 10;

  // Boots with a saved board, given as "GridInfo" JSON.
  void BootWith(const std::string& gridInfo) {
    store_->SetString("GridInfo", gridInfo);
    Boot();
    // Screen points of the cells are known once the canvases fit the screen (each drawn frame does it).
    engine::Canvas::FitAll(GetScene());
  }

  MergeGridController& Board() { return *MergeGridController::Instance(); }
  BaseGrid& Cell(int id) {
    for (const auto& grid : Board().gridObjects) {
      if (grid && grid->id == id) return *grid;
    }
    throw std::runtime_error("no cell " + std::to_string(id));
  }
  BaseDragMergeItem* ItemAt(int cell) { return Cell(cell).item.Get(); }
  int IdAt(int cell) {
    const BaseDragMergeItem* item = ItemAt(cell);
    return item ? item->GetId() : 0;
  }
  engine::Vector2 At(int cell) { return ScreenPointOf(Cell(cell).GetObject()); }
  engine::Vector2 At(const std::string& path) { return ScreenPointOf(Object(path)); }

  // Presses at `from`, drags to `to` through a point between them and releases there; then lets every
  // flight land unless `settle` is false.
  void Drag(engine::Vector2 from, engine::Vector2 to, bool settle = true) {
    events_->InjectPointerDown(0, from);
    events_->InjectPointerMove(0, (from + to) * 0.5f);
    events_->InjectPointerMove(0, to);
    events_->InjectPointerUp(0, to);
    Step();
    if (settle) Run(3.0f);
  }

  // "itemId@cellId" for each record, in order.
  static std::string Describe(const std::vector<GridPersisData>& records) {
    std::string text;
    for (const GridPersisData& r : records) text += std::to_string(r.itemId) + "@" + std::to_string(r.gridId) + " ";
    return text;
  }
  std::string Saved() {
    return Describe(engine::Json::parse(store_->GetString("GridInfo")).get<std::vector<GridPersisData>>());
  }
  // What the cells hold, in board order.
  std::string Shown() {
    std::vector<GridPersisData> records;
    for (const auto& grid : Board().gridObjects) {
      if (grid->item) records.push_back({grid->item->GetId(), grid->id});
    }
    return Describe(records);
  }
  // The saved board is what the cells show, and every item rests, idle, in its own cell.
  void ExpectSavedIsShown() {
    EXPECT_EQ(Saved(), Shown());
    for (const auto& grid : Board().gridObjects) {
      const BaseDragMergeItem* item = grid->item.Get();
      if (!item) continue;
      EXPECT_TRUE(item->IsSpawned()) << "cell " << grid->id;
      EXPECT_EQ(item->GetTransform().Parent(), &grid->GetTransform()) << "cell " << grid->id;
      EXPECT_FALSE(item->isOperating) << "cell " << grid->id;
      EXPECT_EQ(item->gridType, grid->type) << "cell " << grid->id;
      EXPECT_EQ(item->GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0})) << "cell " << grid->id;
    }
  }
};

}  // namespace skytest
