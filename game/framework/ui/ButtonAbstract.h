#pragma once

#include "engine/ui/Button.h"
#include "game/framework/dialog/Callback.h"
#include "game/framework/state/BoxedValue.h"

// A button that speaks in actions: a press, a slide off the button and a click each fire an action
// when one is set, and each outcome calls a hook. With `DelayedTouch`, taps in the first 0.3 s of real
// time after the button was made are ignored (a button that appears under a finger is not pressed by
// it). A press that slides off the button cancels: releasing it later clicks nothing.
class ButtonAbstract : public engine::Button {
 public:
  static constexpr float DefaultDelayTouchTime = 0.3f;

  bool DelayedTouch = false;
  // Real time when the button was made.
  double AwakeTime = 0;
  bool HasExitedButtonWhileDown = false;
  Callback OnPointerDownSuccess, OnPointerDownFailed, OnPointerUpSuccess, OnPointerUpFailed;

  const BoxedValue& UserActionData() const { return userActionData_; }
  void SetUserActionData(BoxedValue data) { userActionData_ = std::move(data); }
  bool Pressed() const { return IsPressed(); }

  virtual void OnStartErrorCheck() {}
  virtual bool IsDownActionSet() = 0;
  virtual bool IsClickActionSet() = 0;
  virtual bool IsCancelActionSet() = 0;
  virtual bool CanTriggerPointerDown() = 0;
  virtual bool CanTriggerPointerCancel() = 0;
  virtual bool CanTriggerPointerClick() = 0;
  virtual bool FireActionDown() = 0;
  virtual bool FireActionCancel() = 0;
  virtual bool FireActionClick() = 0;
  // Still inside the touch delay.
  virtual bool DelayTouch();
  // Interactable and past the touch delay.
  virtual bool CanTouch();

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  // Shows the normal state and drops the selection after a press ends.
  void ClearPress();

  BoxedValue userActionData_;
};
