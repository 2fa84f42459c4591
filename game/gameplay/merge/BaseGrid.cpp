#include "game/gameplay/merge/BaseGrid.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/merge/BaseDragMergeItem.h"

SKY_REGISTER_COMPONENT(BaseGrid);

void BaseGrid::Bind(engine::Fields& f) {
  // "type" names the component in view files.
  f.Value("gridType", type);
  f.Value("id", id);
}

engine::Vector3 BaseGrid::GetGridPos() const { return GetTransform().Position(); }

void BaseGrid::OnCreate() { bg_ = GetComponent<engine::Image>(); }

void BaseGrid::Update() {
  const bool full = static_cast<bool>(item);
  if (full ? HasUpdateBg1 : HasUpdateBg2) return;
  HasUpdateBg1 = full;
  HasUpdateBg2 = !full;
  // Firing slots have pictures of their own: a launch pad that lights up under a ship.
  const bool slot = type == GridType::Fight;
  if (bg_) bg_->SetSprite(full ? (slot ? kFightFull : kNormalFull) : (slot ? kFightEmpty : kNormalEmpty));
}
