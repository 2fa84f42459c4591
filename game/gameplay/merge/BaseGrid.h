#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/gameplay/merge/IGrid.h"

class BaseDragMergeItem;

// One cell of the board: a storage cell or a firing slot, with the item it holds. Its picture follows
// whether it holds an item, loaded only when that changes.
class BaseGrid : public engine::Behavior, public IGrid {
  SKY_COMPONENT(BaseGrid)

 public:
  // The cell pictures: storage cells, then firing slots, each empty and holding an item.
  static constexpr const char* kNormalEmpty = "Background/img_platform_UI_TEX";
  static constexpr const char* kNormalFull = "Background/img_platform_bg_UI_TEX";
  static constexpr const char* kFightEmpty = "Background/img_place_add_UI_TEX";
  static constexpr const char* kFightFull = "Background/img_place_bg_UI_TEX";

  GridType type = GridType::Normal;
  // Unique on the board; the saved board names cells by it.
  int id = 0;
  // The item in the cell.
  engine::Ref<BaseDragMergeItem> item;
  // Which picture was loaded last: the full one (1) or the empty one (2).
  bool HasUpdateBg1 = false;
  bool HasUpdateBg2 = false;

  GridType GetGridType() const override { return type; }
  engine::Vector3 GetGridPos() const override;
  int GetId() const override { return id; }

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  engine::Ref<engine::Image> bg_;
};
