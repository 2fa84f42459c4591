/*
 * Counts clicks in `clickCount` and keeps at most one scheduled event in `delayedClick`. The first
 * and second click each schedule their own event and the next click cancels it, so a series ends
 * in one of single, double or triple.
 */
#include "game/framework/ui/ClickController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/EventTrigger.h"

SKY_REGISTER_COMPONENT(ClickController);

void ClickController::Bind(engine::Fields& f) {
  f.Value("timeLimit", timeLimit);
  f.Value("button", button);
  f.Event("onAtLeastOneClick", onAtLeastOneClick);
  f.Event("onSingleClick", onSingleClick);
  f.Event("onDoubleClick", onDoubleClick);
  f.Event("onTripleClick", onTripleClick);
}

void ClickController::OnStart() {
  engine::Ref<ClickController> self(this);
  engine::EventTrigger::Get(GetObject())
      .AddListener(engine::EventTriggerType::PointerClick, [self](const engine::PointerEventData& data) {
        if (self) self->OnClick(data);
      });
}

void ClickController::OnClick(const engine::PointerEventData& data) {
  if (data.button != button) return;
  switch (clickCount) {
    case 0:
      onAtLeastOneClick.Invoke();
      Delay(onSingleClick);
      clickCount = 1;
      break;
    case 1:
      // The pending single click must go first, or both events would fire. The wait restarts here:
      // with 0.25 seconds, clicks at 0 and 0.2 tell a double click at 0.45.
      CancelDelayed();
      Delay(onDoubleClick);
      clickCount = 2;
      break;
    default:
      CancelDelayed();
      onTripleClick.Invoke();
      clickCount = 0;
      break;
  }
}

// `event` is captured by reference, so it has to outlive the timer; the callers pass members of
// this object.
void ClickController::Delay(engine::Signal<>& event) {
  delayedClick = engine::Engine::Current().GetScheduler().Delay(*this, timeLimit, [this, &event] {
    // Cleared before the event runs, so a click made by a listener starts a new series.
    delayedClick = 0;
    clickCount = 0;
    event.Invoke();
  });
}

void ClickController::CancelDelayed() {
  if (delayedClick) engine::Engine::Current().GetScheduler().Cancel(delayedClick);
  delayedClick = 0;
}
