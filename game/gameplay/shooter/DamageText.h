#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/FrameAnimations.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/BasePoolObject.h"
#include "game/gameplay/shooter/DamageTextType.h"

// A floating damage number (pool 6): it pops up over the monster that was hit and fades, then goes
// back to its pool. Bullet hits fly off to one side; the hero's hits pulse in place and rise. Hundreds
// live at once in a busy battle, so they animate in code on the tweens' clock and curves rather than
// with a tween sequence each.
class DamageText : public BasePoolObject, private engine::FrameAnimations::Animated {
  SKY_COMPONENT(DamageText)

 public:
  static constexpr int PoolId = 6;

  engine::Ref<engine::Text> text;
  // One font face per DamageTextType (an empty name is the default face).
  std::vector<std::string> fonts;
  int fontType = 0;

  // Shows `content` at a world position with the animation of `type`.
  void SetContent(DamageTextType type, std::string content, engine::Vector3 position);

  void OnSpawn() override {}
  void OnDespawn() override;
  void Bind(engine::Fields& f) override;

 protected:
  void OnDestroy() override;

 private:
  bool Advance(float delta) override;

  DamageTextType type_ = DamageTextType::Cannon;
  double elapsed_ = 0.0;
  // The local position it started at, and the two places it moves to.
  engine::Vector3 start_{};
  engine::Vector3 firstStop_{};
  engine::Vector3 lastStop_{};
};
