#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a left-button click (press and release on it) while interactable runs `onClick`.
class Button : public Selectable, public IPointerClickHandler {
  SKY_COMPONENT(Button)

 public:
  Signal<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Clicks it as a tap would (when active and interactable).
  void Press();
  void Bind(Fields& f) override;
};

}  // namespace engine
