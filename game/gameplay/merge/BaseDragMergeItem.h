#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/framework/pool/BasePoolObject.h"
#include "game/gameplay/merge/GridType.h"
#include "game/gameplay/merge/IDragMergeItem.h"
#include "game/gameplay/merge/ItemType.h"

class BaseDragMergeManager;
class BaseGrid;

// An item of the board (a ship or a gift box), pooled, sitting in one cell. The player drags it with
// the pointer and drops it to move it into an empty cell, merge it with an equal item into the next
// level, swap it with another item, sell it on the recycle target, or let it fly back.
//
// While it flies (to a cell, back to its cell, into a merge, or out of a swap) it is busy
// (`isOperating`): no drag, merge or swap takes it. Returning it to its pool stops its flights, so a
// late arrival never moves an object that was handed out again.
class BaseDragMergeItem : public BasePoolObject,
                          public IDragMergeItem,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
 public:
  // Seconds of flight per world unit.
  static constexpr float DisDelta = 0.003f;
  static constexpr float kDragScale = 1.2f;

  // The kind of the cell it was last placed in.
  GridType gridType = GridType::Normal;
  ItemType itemType = ItemType::Canon;
  bool isDragging = false;
  bool isOperating = false;
  engine::Ref<BaseDragMergeManager> mergeManager;
  // A ship 10001..10050 or a gift box 3001, 3002.
  int id = 0;
  // The cell it was spawned into.
  int gridId = 0;
  // The pointer is over the recycle target during this drag.
  bool isInRecycleArea = false;
  // The picture that catches the pointer; it lets rays through during a drag, so that the ray reports
  // what lies under the item.
  engine::Ref<engine::Image> image;

  // Clears the busy flag; the factories call it when they hand the item out.
  virtual void Reset();
  bool CanDrag() const override { return true; }
  // An equal item that has a next level.
  bool CanMerge(const IDragMergeItem& item) const override;
  virtual void OnUpdate(float delta) { (void)delta; }
  int GetId() const override { return id; }
  virtual void PlayMergeEffect() {}

  bool IsMaxLevel() const override;
  int GetNextLevelItemId() const { return GetId() + 1; }
  int GetItemType() const override { return static_cast<int>(itemType); }
  engine::Vector3 GetPos() const override;
  BaseGrid* GetBelongGrid() const;
  // Draggable and neither busy nor dragged.
  bool CanOperate() const { return CanDrag() && !isOperating && !isDragging; }

  // Moves it into `grid` at once and saves the board.
  void SetToGrid(BaseGrid& grid);
  // Flies it into `grid`, then sets it there.
  void FlyToGrid(BaseGrid& grid);
  // Flies it back into its own cell.
  void FlyBackToGrid();
  // Swaps it with the item of `targetGrid`: it goes there at once, the other item flies to its cell.
  void SwapGrid(BaseGrid& targetGrid);
  // Flies it onto `targetItem`; on arrival both make one item of the next level in the target's cell.
  void MergeTo(BaseDragMergeItem& targetItem);

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

  void Bind(engine::Fields& f) override;

 protected:
  // Concrete items call these from their pool hooks: taken back, the item stops flying, is idle again
  // and catches the pointer.
  void OnDespawn() override;

 private:
  // The merge's end: both cells were captured when it started.
  void FinishMerge(BaseGrid* source, BaseGrid& target, BaseDragMergeItem& targetItem);
  void Recycle();
  void SetCatchesRays(bool on);

  int dragPointer_ = 0;
};
