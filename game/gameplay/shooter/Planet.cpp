/*
 * Moves a stone each frame by its two speeds and destroys its object past the end point. SetType
 * gives it a picture, a random scale and an alpha, while the speeds and the end point are fields
 * that Update reads every frame.
 */
#include "game/gameplay/shooter/Planet.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

SKY_REGISTER_COMPONENT(Planet);

void Planet::Bind(engine::Fields& f) {
  f.Value("SpeedX", SpeedX);
  f.Value("SpeedY", SpeedY);
  f.Value("TargetPos", TargetPos);
}

void Planet::OnCreate() { Img = GetComponent<engine::Image>(); }

void Planet::SetType(int type, float alpha) {
  // Both ends of the middle ranges count: 25 takes stone_2, 26 and 50 take stone_3, 75 takes
  // stone_4 and 76 takes stone_1.
  const char* sprite = type < 26    ? "Background/img_stone_2_UI_TEX"
                       : type <= 50 ? "Background/img_stone_3_UI_TEX"
                       : type <= 75 ? "Background/img_stone_4_UI_TEX"
                                    : "Background/img_stone_1_UI_TEX";
  GetTransform().SetLocalScale(engine::Engine::Current().GetRandom().Range(0.2f, 1.0f));
  if (Img) {
    Img->SetSprite(sprite);
    Img->SetNativeSize();
    Img->SetAlpha(alpha);
  }
}

void Planet::MoveForward(float delta) {
  engine::Transform& t = GetTransform();
  const engine::Vector3 p = t.Position();
  t.SetPosition({p.x - SpeedX * delta, p.y - SpeedY * delta, p.z});
}

void Planet::Update() {
  MoveForward(engine::Engine::Current().GetTime().DeltaTime());
  const engine::Vector3 p = GetTransform().Position();
  // Passing the end point on one axis is enough.
  if (p.x < TargetPos.x || p.y < TargetPos.y) GetObject().GetScene().Destroy(&GetObject());
}
