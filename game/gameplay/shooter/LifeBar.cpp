/*
 * Draws a monster's remaining HP as the filled share of an image, placed in the world on the
 * battle's effect layer.
 */
#include "game/gameplay/shooter/LifeBar.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "game/gameplay/shooter/LevelManager.h"

SKY_REGISTER_COMPONENT(LifeBar);

void LifeBar::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Ref("img_life", img_life);
}

void LifeBar::Place(engine::Vector3 position) {
  LevelManager::PutOnLayer(GetTransform(), LevelManager::Layer::Effects);
  GetTransform().SetPosition(position);
}

void LifeBar::SetFill(float ratio) {
  // Ratios outside 0 to 1 are clamped.
  if (img_life) img_life->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}
