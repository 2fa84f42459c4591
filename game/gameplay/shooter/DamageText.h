#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/pool/BasePoolObject.h"
#include "game/gameplay/shooter/DamageTextType.h"

// A floating damage number (pool 6): it pops up over the monster that was hit and fades, then goes
// back to its pool. Bullet hits fly off to one side; the hero's hits pulse in place and rise.
class DamageText : public BasePoolObject {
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

 private:
  engine::Sequence animation_;
};
