/*
 * Hides the button's reaction and its text on enable, then schedules a named call that turns both
 * on again.
 */
#include "game/framework/ui/DelayCancel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

SKY_REGISTER_COMPONENT(DelayCancel);

void DelayCancel::Bind(engine::Fields& f) { f.Value("context", context); }

void DelayCancel::OnEnable() {
  Show(false);
  // A call left from an earlier enable would show them too soon: enabled at 0 and again at 2
  // seconds, at 3 instead of 5.
  CancelInvoke("Show");
  Invoke("Show", kDelay, [this] { Show(true); });
}

void DelayCancel::Show(bool on) {
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(on);
  if (engine::Transform* text = GetTransform().Find("Text")) text->GetObject().SetActive(on);
}
