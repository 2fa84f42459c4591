/*
 * Filters the engine button's pointer events through the subclass's checks and actions, then calls
 * the matching hook. A press starts in OnPointerDown and ends in either OnPointerExit or
 * OnPointerClick. HasExitedButtonWhileDown links the three: leaving sets it, the next press clears
 * it, and while it is set clicks are dropped.
 */
#include "game/framework/ui/ButtonAbstract.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace {

void Run(const Callback& hook) {
  if (hook) hook();
}

}  // namespace

void ButtonAbstract::Bind(engine::Fields& f) {
  engine::Button::Bind(f);
  f.Value("DelayedTouch", DelayedTouch);
}

void ButtonAbstract::OnCreate() {
  engine::Button::OnCreate();
  AwakeTime = engine::Engine::Current().GetTime().RealTimeSinceStart();
}

void ButtonAbstract::OnStart() { OnStartErrorCheck(); }

bool ButtonAbstract::DelayTouch() {
  // A button made at 10.0 s ignores a touch at 10.2 s and takes one at 10.4 s.
  return DelayedTouch && engine::Engine::Current().GetTime().RealTimeSinceStart() - AwakeTime < DefaultDelayTouchTime;
}

bool ButtonAbstract::CanTouch() { return IsInteractable() && !DelayTouch(); }

void ButtonAbstract::OnPointerDown(engine::PointerEventData& data) {
  engine::Button::OnPointerEnter(data);
  HasExitedButtonWhileDown = false;
  if (!CanTriggerPointerDown()) return;
  // Without a down action, a press succeeds as long as there is a click action to follow.
  const bool success = IsDownActionSet() ? FireActionDown() : IsClickActionSet();
  if (success) {
    engine::Button::OnPointerDown(data);
    Run(OnPointerDownSuccess);
  } else {
    Run(OnPointerDownFailed);
  }
}

void ButtonAbstract::OnPointerExit(engine::PointerEventData& data) {
  const bool pressUnderWay = data.pressed && data.pointerPress.Get() == &GetObject();
  // A press refused in OnPointerDown is not passed to the base class, so the event data is
  // consulted too.
  if (IsPressed() || (pressUnderWay && IsHighlighted())) {
    if (CanTriggerPointerCancel()) FireActionCancel();
    engine::Button::OnPointerExit(data);
    Run(OnPointerUpFailed);
    HasExitedButtonWhileDown = true;
    ClearPress();
    return;
  }
  engine::Button::OnPointerExit(data);
}

void ButtonAbstract::OnPointerClick(engine::PointerEventData& data) {
  if (HasExitedButtonWhileDown || !CanTriggerPointerClick()) return;
  if (FireActionClick()) {
    engine::Button::OnPointerClick(data);
    Run(OnPointerUpSuccess);
  } else {
    Run(OnPointerUpFailed);
  }
  ClearPress();
}

void ButtonAbstract::ClearPress() {
  InstantClearState();
  // Leaves a selection that belongs to another object alone.
  if (engine::EventSystem* events = engine::EventSystem::Current();
      events && events->CurrentSelectedGameObject() == &GetObject()) {
    events->SetSelectedGameObject(nullptr);
  }
}
