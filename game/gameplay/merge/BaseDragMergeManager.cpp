/*
 * Searches the cells that GetGrids returns, one by one, and fits items into them. This base has no
 * cells, so both searches give null until a concrete board overrides GetGrids.
 */
#include "game/gameplay/merge/BaseDragMergeManager.h"

#include "engine/ui/UiRect.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"

const std::vector<engine::Ref<BaseGrid>>& BaseDragMergeManager::GetGrids() const {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<engine::Ref<BaseGrid>> none;
  return none;
}

BaseGrid* BaseDragMergeManager::GetFoundNearestGrid(const BaseDragMergeItem& item) const {
  const engine::Vector3 at = item.GetPos();
  BaseGrid* nearest = nullptr;
  // Starting at the threshold makes it the limit: with 100, a cell 9 units away (81) is found, one
  // exactly 10 away is not.
  float best = MergeThreholdSqr();
  for (const engine::Ref<BaseGrid>& ref : GetGrids()) {
    BaseGrid* grid = ref.Get();
    if (!grid) continue;
    const float sqr = (grid->GetGridPos() - at).SqrLength();
    if (sqr < best) {
      best = sqr;
      nearest = grid;
    }
  }
  return nearest;
}

BaseGrid* BaseDragMergeManager::GetBelongGrid(const BaseDragMergeItem& item) const {
  for (const engine::Ref<BaseGrid>& ref : GetGrids()) {
    if (BaseGrid* grid = ref.Get(); grid && grid->item == &item) return grid;
  }
  return nullptr;
}

void BaseDragMergeManager::PlaceItemToGrid(BaseDragMergeItem& item, const BaseGrid& grid) {
  engine::Transform& transform = item.GetTransform();
  transform.SetParent(&grid.GetTransform(), false);
  transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
  const auto* cell = dynamic_cast<const engine::UiRect*>(&grid.GetTransform());
  // Size and anchors are set only if both are UI rectangles; otherwise parent and position are all
  // that changes.
  if (auto* rect = dynamic_cast<engine::UiRect*>(&transform); rect && cell) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(cell->Size());
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
}
