#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/framework/persist/GridPersisData.h"
#include "game/gameplay/economy/ItemID.h"
#include "game/gameplay/merge/BaseDragMergeManager.h"

// The game's one merge board on the home screen: the storage cells and firing slots (`gridObjects`,
// in board order), the layers for dragged and merging items, and the point new gift boxes fall from.
// It restores the saved board at start-up and saves the whole board after every change.
class MergeGridController : public BaseDragMergeManager {
  SKY_COMPONENT(MergeGridController)

 public:
  // A drop lands only within 50 world units of a cell.
  static constexpr float kMergeThreholdSqr = 2500.0f;

  // The board, set when it is created.
  static MergeGridController* Instance() { return instance.Get(); }

  std::vector<engine::Ref<BaseGrid>> gridObjects;
  // Cell by id, built by Init.
  std::unordered_map<int, engine::Ref<BaseGrid>> gridDic;
  engine::Ref<engine::SceneObject> draggin;
  engine::Ref<engine::SceneObject> mergingParent;
  // Its height is where new gift boxes start their fall.
  engine::Ref<engine::SceneObject> dropPoint;

  float MergeThreholdSqr() const override { return kMergeThreholdSqr; }
  const std::vector<engine::Ref<BaseGrid>>& GetGrids() const override { return gridObjects; }
  engine::Transform* GetDragginTran() const override;
  engine::Transform* GetMerginTran() const override;
  // Stores one record per occupied cell, in board order, as the saved board.
  void Save() override;

  // Fills the board from saved records (the board is not saved). A record for a cell the board lacks,
  // a second record for a cell or an unknown item is dropped with a log line.
  void Init(const std::vector<GridPersisData>& records);
  // The same from the saved board.
  void Init();

  // The first empty storage cell in board order; -1 when there is none.
  int GetEmptyNormalGrid() const;
  // A new ship on the first empty storage cell; false (nothing changes) when there is none.
  bool SpawnCanon(int id);
  // A new ship in cell `gridId`, in place of what it held (opening a gift box).
  void SpawnCanon(int id, int gridId);
  // A new gift box on the first empty storage cell, falling from the drop point; false when full.
  bool SpawnGiftBox(ItemID itemID);
  // Empties the cell and saves the board.
  void DestroyItem(int gridId);
  // The first two storage-cell items of one id, in board order, that are idle and have a next level
  // (the earlier first); empty when no id occurs twice.
  std::vector<BaseDragMergeItem*> GetMergeItems() const;

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;

 private:
  static void ResetInstance() { instance.Reset(); }
  BaseGrid* FindGrid(int gridId) const;
  // Puts a freshly made item into an empty cell.
  void PutInto(BaseDragMergeItem& item, BaseGrid& grid);
  void ClearCell(BaseGrid& grid);

  static inline engine::Ref<MergeGridController> instance;
};
