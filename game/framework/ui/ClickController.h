#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEventData.h"

// The events of a click series, bound in the scene.
class OnAtLeastOneClick : public engine::Signal<> {};
class OnSingleClick : public engine::Signal<> {};
class OnDoubleClick : public engine::Signal<> {};
class OnTripleClick : public engine::Signal<> {};

// Turns the clicks of one pointer button on its object into single, double and triple clicks. A
// series ends when no click follows within `timeLimit` seconds: a single or a double click is told
// then; a triple click is told at once and ends its series. The first click of every series is also
// told at once.
class ClickController : public engine::Behavior {
  SKY_COMPONENT(ClickController)

 public:
  float timeLimit = 0.25f;
  engine::PointerButton button = engine::PointerButton::Left;
  ::OnAtLeastOneClick onAtLeastOneClick;
  ::OnSingleClick onSingleClick;
  ::OnDoubleClick onDoubleClick;
  ::OnTripleClick onTripleClick;
  int clickCount = 0;
  // The single or double click waiting for the series to end (0: none).
  engine::Scheduler::TimerId delayedClick = 0;

  void OnClick(const engine::PointerEventData& data);

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;

 private:
  void Delay(engine::Signal<>& event);
  void CancelDelayed();
};
