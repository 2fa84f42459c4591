/*
 * Keeps the merge board's cells, the items on them and the saved records in step. Init empties the
 * cells, rebuilds the id lookup and refills the board from records. Later changes look a cell up
 * with FindGrid, alter it through ClearCell or PutInto, and end in Save, which rewrites the whole
 * record list. PutInto links item and cell in both directions; ClearCell unlinks the cell and
 * hands the item back to ItemManager.
 */
#include "game/gameplay/merge/MergeGridController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"
#include "game/gameplay/merge/Cannon.h"
#include "game/gameplay/merge/GiftBox.h"

SKY_REGISTER_COMPONENT(MergeGridController);

void MergeGridController::Bind(engine::Fields& f) {
  f.Refs("gridObjects", gridObjects);
  f.Ref("draggin", draggin);
  f.Ref("mergingParent", mergingParent);
  f.Ref("dropPoint", dropPoint);
}

void MergeGridController::OnCreate() {
  instance = this;
  SingletonRegistry::Add(&ResetInstance);
}

engine::Transform* MergeGridController::GetDragginTran() const { return draggin ? &draggin->GetTransform() : nullptr; }

engine::Transform* MergeGridController::GetMerginTran() const {
  return mergingParent ? &mergingParent->GetTransform() : nullptr;
}

void MergeGridController::Save() {
  std::vector<GridPersisData> records;
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    const BaseGrid* grid = ref.Get();
    // An empty cell leaves no record. Init clears the board first, so a cell without a record
    // comes back empty.
    if (!grid || !grid->item) continue;
    records.push_back({grid->item->GetId(), grid->id});
  }
  ShootGamePersistenDataHelper::SetGridPersisDatas(records);
}

void MergeGridController::Init(const std::vector<GridPersisData>& records) {
  // Clearing first lets Init run on a filled board, and makes an occupied cell in the record loop
  // mean that an earlier record filled it.
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    if (BaseGrid* grid = ref.Get()) ClearCell(*grid);
  }
  gridDic.clear();
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    // If two cells share an id the first in board order keeps it, which is also the cell the scan
    // in FindGrid would pick.
    if (BaseGrid* grid = ref.Get()) gridDic.try_emplace(grid->id, ref);
  }
  ItemManager& items = ItemManager::Instance();
  for (const GridPersisData& record : records) {
    BaseGrid* grid = FindGrid(record.gridId);
    if (!grid) {
      engine::Log::Warningf(
          "MergeGridController: the saved board names cell {}, which the board lacks; item {} dropped", record.gridId,
          record.itemId);
      continue;
    }
    // The first record that yields an item wins: for item 3 and then item 4, both in cell 2, item
    // 3 stays. A record dropped as unknown leaves the cell free for a later one.
    if (grid->item) {
      engine::Log::Warningf("MergeGridController: cell {} is saved twice; item {} dropped", record.gridId,
                            record.itemId);
      continue;
    }
    // The id is checked before the factory is asked; a null from the factory ends in the same log
    // line.
    const bool known = ItemManager::IsCannonID(record.itemId) || record.itemId == static_cast<int>(ItemID::GiftBox) ||
                       record.itemId == static_cast<int>(ItemID::BigGiftBox);
    BaseDragMergeItem* item = known ? items.NewDragMergeItem(record.itemId) : nullptr;
    if (!item) {
      engine::Log::Warningf("MergeGridController: item {} of cell {} is unknown; dropped", record.itemId,
                            record.gridId);
      continue;
    }
    PutInto(*item, *grid);
  }
}

void MergeGridController::Init() { Init(ShootGamePersistenDataHelper::GetGridPersisDatas()); }

BaseGrid* MergeGridController::FindGrid(int gridId) const {
  if (auto it = gridDic.find(gridId); it != gridDic.end()) return it->second.Get();
  // The scan covers ids absent from the lookup, as before Init has built it.
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    if (ref && ref->id == gridId) return ref.Get();
  }
  return nullptr;
}

// Overwrites the cell's link without despawning anything, so callers must pass an empty cell or
// run ClearCell first.
void MergeGridController::PutInto(BaseDragMergeItem& item, BaseGrid& grid) {
  item.gridId = grid.id;
  item.mergeManager = this;
  item.gridType = grid.type;
  grid.item = &item;
  PlaceItemToGrid(item, grid);
}

void MergeGridController::ClearCell(BaseGrid& grid) {
  BaseDragMergeItem* item = grid.item.Get();
  // The cell is unlinked before the despawn, so whatever the despawn runs already sees it empty.
  grid.item = nullptr;
  if (item) ItemManager::Instance().DespawnDragMergeItem(*item);
}

int MergeGridController::GetEmptyNormalGrid() const {
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    const BaseGrid* grid = ref.Get();
    if (grid && grid->type == GridType::Normal && !grid->item) return grid->id;
  }
  return -1;
}

bool MergeGridController::SpawnCanon(int id) {
  // With no free storage cell the id is -1, which FindGrid turns into null as long as no cell
  // carries that id.
  BaseGrid* grid = FindGrid(GetEmptyNormalGrid());
  if (!grid) return false;
  BaseDragMergeItem* ship = ItemManager::Instance().NewCannon(id);
  if (!ship) return false;
  PutInto(*ship, *grid);
  Save();
  return true;
}

void MergeGridController::SpawnCanon(int id, int gridId) {
  BaseGrid* grid = FindGrid(gridId);
  if (!grid) {
    engine::Log::Errorf("MergeGridController: no cell {} for ship {}", gridId, id);
    return;
  }
  BaseDragMergeItem* ship = ItemManager::Instance().NewCannon(id);
  if (!ship) return;
  // The old item goes only once the new ship exists, so a failed creation leaves the cell as it
  // was.
  ClearCell(*grid);
  PutInto(*ship, *grid);
  Save();
}

bool MergeGridController::SpawnGiftBox(ItemID itemID) {
  BaseGrid* grid = FindGrid(GetEmptyNormalGrid());
  if (!grid) return false;
  GiftBox* box = ItemManager::Instance().NewGiftBox(static_cast<int>(itemID));
  if (!box) return false;
  PutInto(*box, *grid);
  const engine::Vector3 end = grid->GetGridPos();
  const float top = dropPoint ? dropPoint->GetTransform().Position().y : end.y;
  // The fall is vertical, over the cell's own x and z: with the drop point at y 700, a box for a
  // cell at (120, -300) starts at (120, 700). Without a drop point start and end coincide.
  box->DropAnim({end.x, top, end.z}, end);
  Save();
  return true;
}

void MergeGridController::DestroyItem(int gridId) {
  BaseGrid* grid = FindGrid(gridId);
  if (!grid || !grid->item) return;
  ClearCell(*grid);
  Save();
}

std::vector<BaseDragMergeItem*> MergeGridController::GetMergeItems() const {
  std::unordered_map<int, BaseDragMergeItem*> seen;
  for (const engine::Ref<BaseGrid>& ref : gridObjects) {
    const BaseGrid* grid = ref.Get();
    if (!grid || grid->type != GridType::Normal) continue;
    BaseDragMergeItem* item = grid->item.Get();
    if (!item || !item->CanOperate() || item->IsMaxLevel()) continue;
    // The scan stops at the first repeated id: items 3, 5, 5, 3 give the two 5s, although 3 was
    // seen first.
    auto [it, first] = seen.try_emplace(item->GetId(), item);
    if (!first) return {it->second, item};
  }
  return {};
}
