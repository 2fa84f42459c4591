/*
 * Keeps an on/off state in step with its check graphic, its listeners and its group. Clicks and
 * both setters go through Set, which changes the state, updates the graphic, lets the group turn
 * other toggles off, and then invokes onValueChanged. group_ is the assigned reference, while
 * registered_ remembers the group whose list this toggle joined, so that it can be taken out
 * again.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

SKY_REGISTER_COMPONENT(Toggle);

ToggleGroup* Toggle::Group() const { return group_.Get(); }
Graphic* Toggle::CheckGraphic() const { return graphic_.Get(); }

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (registered_ && registered_->IsAlive()) registered_->UnregisterToggle(this);
  group_ = group;
  registered_ = group;
  if (group) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  // Bind fills group_ without registering, so the toggle joins its group here and, if on, turns
  // the others off.
  if (ToggleGroup* g = group_.Get()) SetGroup(g);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnDestroy() {
  if (registered_ && registered_->IsAlive()) registered_->UnregisterToggle(this);
  registered_ = nullptr;
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* group = group_.Get();
  // The last toggle of a group that may not be all off stays on.
  if (!on && group && !group->allowSwitchOff && notify && isOn_) {
    // Only calls with notify are held back; SetIsOnWithoutNotify(false) can leave the group all
    // off.
    bool otherOn = false;
    for (Toggle* t : group->Toggles()) otherOn = otherOn || (t != this && t->IsOn());
    if (!otherOn) return;
  }
  // Must change before NotifyToggleOn: the toggles being turned off look for another one that is
  // on, and would otherwise refuse.
  isOn_ = on;
  ShowGraphic();
  if (on && group) group->NotifyToggleOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Bind(Fields& f) {
  Selectable::Bind(f);
  f.Value("isOn", isOn_);
  f.Ref("graphic", graphic_);
  f.Ref("group", group_);
  f.Event("onValueChanged", onValueChanged);
}

}  // namespace engine
