#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/persist/FighterSkillType.h"

class CountDownTimer;

// One of the hero's skill buttons on the home screen. While the skill cools down (a wall-clock timer,
// so it also runs while the battle is paused) the overlay shows the share of the cooldown left as a
// radial fill and the whole seconds left, and the button cannot be pressed.
class FighterSkillBtn : public engine::Behavior {
  SKY_COMPONENT(FighterSkillBtn)

 public:
  engine::Ref<engine::Button> btn;
  // The cool-down overlay.
  engine::Ref<engine::SceneObject> activeGo;
  engine::Ref<engine::Text> text_cd;
  engine::Ref<engine::Image> img_progress;
  CountDownTimer* countDownTimer = nullptr;
  FighterSkillType skillType = FighterSkillType::Crazy;
  float fullCD = 0.0f;

  // Shows or hides the whole button.
  void Show(bool show);
  // Shows or hides the cool-down overlay.
  void Active(bool active);
  // The overlay's fill: the share of `duration` still to run.
  void Refresh(float remainTime, float duration);

  // Whole seconds of `seconds`, toward zero; 0 for anything that is not a finite positive number.
  static int WholeSeconds(double seconds);

  void Bind(engine::Fields& f) override;

 protected:
  void OnEnable() override;
  void Update() override;
};
