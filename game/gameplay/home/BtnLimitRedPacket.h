#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

// The timed red packets' home button: the time until the next packet under it, or "可领取" with the
// packet shaking once one is ready; refreshed every second of real time. Its tap is the game action
// "ShowLimitRedPacket".
class BtnLimitRedPacket : public engine::Behavior {
  SKY_COMPONENT(BtnLimitRedPacket)

 public:
  static constexpr const char* kReceivable = "可领取";
  // The animator state the countdown holds still, and where.
  static constexpr const char* kWaitState = "hongbaoxianshi";
  static constexpr float kWaitStateTime = 0.1f;

  engine::Ref<engine::SceneObject> TimeTips;
  engine::Ref<engine::Text> TxtTime;
  engine::Ref<engine::Animator> AnimReceived;
  float TimeTick = 0.0f;

  // A packet can be taken: "可领取" and the animation runs.
  void ShowReceivable();
  // No packet ready: `seconds` until the next one (mm:ss, hh:mm:ss from an hour) over the still
  // animation; none left to wait (or no number) counts as ready.
  void ShowCountdown(double seconds);

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Refresh();
};
