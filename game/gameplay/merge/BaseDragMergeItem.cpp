/*
 * Carries a board item through drag, drop, flight, swap, merge and sale. A cell's `item` link
 * decides where an item sits: GetBelongGrid searches the cells for it, so each move has to rewrite
 * those links as well as the item's own fields. OnEndDrag picks the outcome of a drop. Flights set
 * `isOperating` and finish in the tween's completion callback, which holds Refs and tests them
 * first, because the item or the cell may be gone by then.
 */
#include "game/gameplay/merge/BaseDragMergeItem.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRect.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/events/EventManager.h"
#include "game/framework/events/ShipArgs.h"
#include "game/framework/events/ShooterEventDefine.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/state/ShootGameStateManager.h"
#include "game/framework/ui/ActionEnum.h"
#include "game/gameplay/economy/ItemManager.h"
#include "game/gameplay/economy/UserInfoManager.h"
#include "game/gameplay/merge/BaseDragMergeManager.h"
#include "game/gameplay/merge/BaseGrid.h"
#include "game/gameplay/merge/Cannon.h"

namespace {

constexpr std::string_view kRecycleTag = "Recycle";
// A ship id minus this is its level.
constexpr int kShipLevelBase = 9999;

// The arguments live on this stack frame, so a listener must copy the id and not keep the pointer.
void Post(std::string_view event, int itemId) {
  const ShipArgs args(itemId);
  EventManager::Instance().DispatchEvent(event, nullptr, &args);
}

// The time grows with the distance, so items fly at one speed: 100 world units take 0.3 seconds,
// 500 take 1.5.
float FlightSeconds(engine::Vector3 from, engine::Vector3 to) {
  return engine::Vector3::Distance(from, to) * BaseDragMergeItem::DisDelta;
}

}  // namespace

void BaseDragMergeItem::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Value("gridType", gridType);
  f.Value("itemType", itemType);
  f.Value("id", id);
  f.Ref("image", image);
}

void BaseDragMergeItem::Reset() { isOperating = false; }

// Two ships 10003 can merge only if the ship table has a row 10004; the table sets the highest
// level, not a constant here.
bool BaseDragMergeItem::CanMerge(const IDragMergeItem& item) const { return GetId() == item.GetId() && !IsMaxLevel(); }

bool BaseDragMergeItem::IsMaxLevel() const {
  return ShooterDataManager::Instance().getDictData<BattleshipData>(GetNextLevelItemId(), false) == nullptr;
}

engine::Vector3 BaseDragMergeItem::GetPos() const { return GetTransform().Position(); }

// The cell is looked up in the board each time, not stored in the item. An item without a manager
// therefore belongs to no cell.
BaseGrid* BaseDragMergeItem::GetBelongGrid() const {
  const BaseDragMergeManager* manager = mergeManager.Get();
  return manager ? manager->GetBelongGrid(*this) : nullptr;
}

void BaseDragMergeItem::SetCatchesRays(bool on) {
  if (engine::Image* picture = image.Get()) picture->raycastTarget = on;
}

// An item can be taken back in the middle of a drag, so the drag flags and the ray setting that
// OnBeginDrag changed are put back along with the busy flag.
void BaseDragMergeItem::OnDespawn() {
  engine::Tweens::Kill(GetTransform());
  isOperating = false;
  isDragging = false;
  isInRecycleArea = false;
  SetCatchesRays(true);
}

void BaseDragMergeItem::SetToGrid(BaseGrid& grid) {
  // The tutorial's "Fight" step is done when a ship lands on a firing slot (once the tutorial exists).
  // The former cell is taken before the target holds the item: a scan afterwards could find the target.
  BaseGrid* former = GetBelongGrid();
  grid.item = this;
  gridType = grid.type;
  // An item set into the cell it already holds must not clear that cell, which was filled just
  // above.
  if (former && former != &grid) former->item = nullptr;
  BaseDragMergeManager::PlaceItemToGrid(*this, grid);
  if (BaseDragMergeManager* manager = mergeManager.Get()) manager->Save();
  isOperating = false;
}

// The target's `item` stays unset until the landing, so the cell is not reserved during the flight
// and has to be checked again on arrival.
void BaseDragMergeItem::FlyToGrid(BaseGrid& grid) {
  isOperating = true;
  engine::Transform& transform = GetTransform();
  const float seconds = FlightSeconds(transform.Position(), grid.GetGridPos());
  transform.SetParent(&grid.GetTransform(), true);
  engine::Ref<BaseDragMergeItem> self(this);
  engine::Ref<BaseGrid> target(&grid);
  // As a child of the target the item heads for local zero, which is the cell's origin.
  engine::Tweens::LocalMove(transform, {0.0f, 0.0f, 0.0f}, seconds).OnComplete([self, target] {
    if (!self) return;
    BaseGrid* cell = target.Get();
    // The cell may have been filled meanwhile: then the item goes home instead.
    if (!cell || (cell->item && cell->item != self)) {
      self->FlyBackToGrid();
      return;
    }
    self->SetToGrid(*cell);
  });
}

// No cell link changes here, as the item never left its cell as far as the board knows; so nothing
// is saved.
void BaseDragMergeItem::FlyBackToGrid() {
  BaseGrid* own = GetBelongGrid();
  if (!own) {
    engine::Log::Errorf("board item {} ({}) has no cell to fly back to", id, Name());
    return;
  }
  isOperating = true;
  engine::Transform& transform = GetTransform();
  const float seconds = FlightSeconds(transform.Position(), own->GetGridPos());
  transform.SetParent(&own->GetTransform(), true);
  engine::Ref<BaseDragMergeItem> self(this);
  engine::Ref<BaseGrid> cell(own);
  engine::Tweens::LocalMove(transform, {0.0f, 0.0f, 0.0f}, seconds).OnComplete([self, cell] {
    if (!self) return;
    // The tween only moved the item; placing it also centers it and gives it the cell's size
    // again.
    if (cell) BaseDragMergeManager::PlaceItemToGrid(*self, *cell);
    self->isOperating = false;
  });
}

// Both links and both kinds are exchanged before the flight starts, so a search during the flight
// already finds the final cells. Only the other item's picture lags behind, and the board is saved
// when it lands.
void BaseDragMergeItem::SwapGrid(BaseGrid& targetGrid) {
  BaseGrid* own = GetBelongGrid();
  BaseDragMergeItem* other = targetGrid.item.Get();
  if (!own || !other) {
    FlyBackToGrid();
    return;
  }
  gridType = targetGrid.type;
  other->gridType = own->type;
  targetGrid.item = this;
  own->item = other;
  BaseDragMergeManager::PlaceItemToGrid(*this, targetGrid);

  // The other item flies to this item's old cell and stays busy until it lands.
  other->isOperating = true;
  engine::Transform& flying = other->GetTransform();
  flying.SetLocalRotation(0.0f);
  if (engine::Transform* layer = mergeManager ? mergeManager->GetDragginTran() : nullptr) flying.SetParent(layer, true);
  engine::Ref<BaseDragMergeItem> item(other);
  engine::Ref<BaseGrid> home(own);
  // The flying item hangs under the drag layer and not under its new cell, so it moves to a world
  // position instead of local zero.
  engine::Tweens::Move(flying, own->GetGridPos(), FlightSeconds(flying.Position(), own->GetGridPos()))
      .OnComplete([item, home] {
        if (!item) return;
        if (home) BaseDragMergeManager::PlaceItemToGrid(*item, *home);
        if (BaseDragMergeManager* manager = item->mergeManager.Get()) manager->Save();
        item->isOperating = false;
      });
}

// Both items keep their cells during the flight, and both are marked busy so that neither can be
// dragged, swapped or merged again before FinishMerge replaces them.
void BaseDragMergeItem::MergeTo(BaseDragMergeItem& targetItem) {
  if (IsMaxLevel()) return;
  BaseGrid* source = GetBelongGrid();
  BaseGrid* target = targetItem.GetBelongGrid();
  if (!target) {
    engine::Log::Errorf("board item {} cannot merge into {}: it is in no cell", id, targetItem.id);
    return;
  }
  targetItem.isOperating = true;
  isOperating = true;
  engine::Transform& transform = GetTransform();
  if (engine::Transform* layer = mergeManager ? mergeManager->GetMerginTran() : nullptr)
    transform.SetParent(layer, true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMerge();
  // The daily task "MergeCanon" counts this merge once the daily tasks exist.

  engine::Ref<BaseDragMergeItem> self(this);
  engine::Ref<BaseDragMergeItem> other(&targetItem);
  engine::Ref<BaseGrid> from(source);
  engine::Ref<BaseGrid> into(target);
  engine::Tweens::Move(transform, target->GetGridPos(), FlightSeconds(transform.Position(), target->GetGridPos()))
      .OnComplete([self, other, from, into] {
        if (!self || !other || !into) return;
        self->FinishMerge(from.Get(), *into, *other);
      });
}

void BaseDragMergeItem::FinishMerge(BaseGrid* source, BaseGrid& target, BaseDragMergeItem& targetItem) {
  // The id and the manager are copied first, since both items go back to the pool before these
  // values are used.
  const int mergedId = id;
  engine::Ref<BaseDragMergeManager> manager = mergeManager;
  // The cells forget both items before they go back to the pool, which may hand one of them out again
  // at once as the new ship.
  if (source && source->item == this) source->item = nullptr;
  if (target.item == &targetItem) target.item = nullptr;
  ItemManager& items = ItemManager::Instance();
  items.DespawnDragMergeItem(*this);
  items.DespawnDragMergeItem(targetItem);

  UserInfoManager& user = UserInfoManager::Instance();
  // The record only rises here. Two ships 10003 give 10003 - 9999 = 4, which is stored if the
  // record was below 4; the new ship is 10004.
  if (user.MaxLevel() < mergedId - kShipLevelBase) {
    // The tutorial's "Merge" step is done here, and the new-ship dialog opens, once both exist.
    user.SetMaxLevel(mergedId - kShipLevelBase);
  }
  if (Cannon* ship = items.NewCannon(mergedId + 1)) {
    // The new ship takes over the kind of the target cell; on a firing slot this is what lets it
    // shoot.
    ship->gridType = target.type;
    ship->gridId = target.id;
    target.item = ship;
    BaseDragMergeManager::PlaceItemToGrid(*ship, target);
    // Without the manager the ship could not find its own cell, and later drags could not move it.
    ship->mergeManager = manager;
    ship->PlayMergeEffect();
  }
  if (manager) manager->Save();
}

void BaseDragMergeItem::OnBeginDrag(engine::PointerEventData& data) {
  // The ray must see what lies under the item; refused drags give the rays back at their end.
  if (!isDragging) SetCatchesRays(false);
  if (!CanDrag() || isOperating || isDragging) return;
  isDragging = true;
  isInRecycleArea = false;
  // Only the pointer that started the drag may move or drop the item; a second finger is ignored.
  dragPointer_ = data.pointerId;
  Post(ShooterEventDefine::ON_SHIP_DRAG_BEGIN, id);
}

void BaseDragMergeItem::OnDrag(engine::PointerEventData& data) {
  if (!isDragging || data.pointerId != dragPointer_) return;
  engine::Transform& transform = GetTransform();
  if (const BaseDragMergeManager* manager = mergeManager.Get()) {
    engine::Transform* layer = manager->GetDragginTran();
    // The item changes its parent at the first movement, not at the press, and only once per drag.
    if (layer && transform.Parent() != layer) transform.SetParent(layer, true);
  }
  transform.SetLocalScale({kDragScale, kDragScale, 1.0f});
  transform.SetLocalRotation(0.0f);
  if (const auto* rect = dynamic_cast<const engine::UiRect*>(&transform)) {
    if (auto world = rect->ScreenPointToWorldPoint(data.position, data.pressEventCamera.Get())) {
      transform.SetPosition(*world);
    }
  }
  const engine::SceneObject* under = data.pointerCurrentRaycast.gameObject.Get();
  // With nothing under the pointer the recycle state stays as it was, and no leave event is sent.
  if (!under) return;
  const bool overRecycle = under->CompareTag(kRecycleTag);
  // The events are sent only when the state changes, so holding the item over the target does not
  // repeat them.
  if (overRecycle && !isInRecycleArea) {
    isInRecycleArea = true;
    Post(ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_ENTER, id);
  } else if (!overRecycle && isInRecycleArea) {
    isInRecycleArea = false;
    Post(ShooterEventDefine::ON_SHIP_DRAG_RECYCLE_LEAVE, id);
  }
}

void BaseDragMergeItem::OnEndDrag(engine::PointerEventData& data) {
  if (!isDragging || data.pointerId != dragPointer_) {
    // A refused drag; one of another pointer on the same item leaves that drag alone.
    if (!isDragging) {
      GetTransform().SetLocalScale(1.0f);
      EventManager::Instance().DispatchEvent(ShooterEventDefine::ON_SHIP_DRAG_END);
      SetCatchesRays(true);
    }
    return;
  }
  GetTransform().SetLocalScale(1.0f);
  isDragging = false;
  EventManager::Instance().DispatchEvent(ShooterEventDefine::ON_SHIP_DRAG_END);

  const BaseDragMergeManager* manager = mergeManager.Get();
  // The search uses the item's position, so it has to run before any branch moves the item or
  // returns it to the pool.
  BaseGrid* target = manager ? manager->GetFoundNearestGrid(*this) : nullptr;
  const engine::SceneObject* under = data.pointerCurrentRaycast.gameObject.Get();
  // The recycle target wins over a cell that is near enough.
  if (under && under->CompareTag(kRecycleTag)) {
    Recycle();
    return;
  }
  SetCatchesRays(true);
  if (target) {
    BaseDragMergeItem* other = target->item.Get();
    if (!other) {
      SetToGrid(*target);
      return;
    }
    // A ship 10002 dropped on another 10002 merges, and on a 10005 it swaps. Equal ships of the
    // highest level swap too. Its own cell, a busy item or a gift box sends it flying back.
    if (target != GetBelongGrid() && other->CanOperate()) {
      if (CanMerge(*other)) {
        MergeTo(*other);
      } else {
        SwapGrid(*target);
      }
      return;
    }
  }
  FlyBackToGrid();
}

void BaseDragMergeItem::Recycle() {
  // The sold id is read before the item returns to the pool, because the action is fired
  // afterwards.
  const int soldId = id;
  engine::Ref<BaseDragMergeManager> manager = mergeManager;
  if (BaseGrid* own = GetBelongGrid()) own->item = nullptr;
  ItemManager::Instance().DespawnDragMergeItem(*this);
  if (ShootGameStateManager* game = ShootGameStateManager::Instance()) game->FireAction(ActionEnum::Recycle, soldId);
  if (manager) manager->Save();
  SetCatchesRays(true);
}
