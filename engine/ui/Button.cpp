/*
 * Turns a left-button click, or a direct call to Press, also bound by name for view files, into
 * one run of onClick while the button is active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

SKY_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  Press();
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::Bind(Fields& f) {
  Selectable::Bind(f);
  f.Event("onClick", onClick);
  f.Method("Press", &Button::Press);
}

}  // namespace engine
