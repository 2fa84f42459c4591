/*
 * Turns pointer, selection and interactability changes into one visual state and shows it on a
 * target graphic. The handlers set isPointerInside_, isPointerDown_ and hasSelection_, then call
 * EvaluateAndTransition, which picks the state, stores it in state_ and passes it to
 * DoStateTransition. Selection takes a detour through the EventSystem: a press asks it to select
 * this object, while hasSelection_ itself changes in OnSelect and OnDeselect. Update polls for
 * interactability changes that arrive without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void to_json(Json& j, const Selectable::ColorBlock& c) {
  j = Json{{"normalColor", c.normalColor},     {"highlightedColor", c.highlightedColor},
           {"pressedColor", c.pressedColor},   {"selectedColor", c.selectedColor},
           {"disabledColor", c.disabledColor}, {"colorMultiplier", c.colorMultiplier},
           {"fadeDuration", c.fadeDuration}};
}

// Keys that are absent leave the value already in `c`, so a partial object overrides just the
// colors it names. Anything but an object throws.
void from_json(const Json& j, Selectable::ColorBlock& c) {
  if (!j.is_object()) throw std::runtime_error("colors must be an object");
  if (j.contains("normalColor")) c.normalColor = j["normalColor"].get<Color>();
  if (j.contains("highlightedColor")) c.highlightedColor = j["highlightedColor"].get<Color>();
  if (j.contains("pressedColor")) c.pressedColor = j["pressedColor"].get<Color>();
  if (j.contains("selectedColor")) c.selectedColor = j["selectedColor"].get<Color>();
  if (j.contains("disabledColor")) c.disabledColor = j["disabledColor"].get<Color>();
  c.colorMultiplier = j.value("colorMultiplier", c.colorMultiplier);
  c.fadeDuration = j.value("fadeDuration", c.fadeDuration);
}

void Selectable::SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

void Selectable::OnCreate() {
  // A graphic that is already set wins over the one on this object.
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  // Recorded first so that the next Update does not see a false change and start a second
  // transition.
  lastInteractable_ = IsInteractable();
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  // DoStateTransition kills the fade only in ColorTint mode and with a target present, so a fade
  // left from before such a change has to be stopped here.
  fade_.Kill();
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
  // A transparency group above may have changed.
  const bool now = IsInteractable();
  if (now != lastInteractable_) {
    lastInteractable_ = now;
    EvaluateAndTransition();
  }
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Kept in step here so that Update does not repeat the transition. The result can still be false
  // after switching on, when a canvas group blocks it.
  lastInteractable_ = IsInteractable();
  if (!on) {
    // Gives up the selection only if this object holds it; another control's selection stays
    // untouched.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &GetObject()) {
      es->SetSelectedGameObject(nullptr);
    }
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // Walks from this object up to the root, and the nearest group that decides wins. A group with
  // ignoreParentGroups ends the walk, so a blocking group above it has no effect, but its own
  // `interactable` is tested first and can still block. Disabled groups are skipped.
  for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
    for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && isPointerInside_ && isPointerDown_; }
bool Selectable::IsHighlighted() const { return IsActiveAndEnabled() && isPointerInside_ && !isPointerDown_; }

void Selectable::Select() {
  if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&GetObject());
}

// The order of the tests is the priority: disabled, pressed, selected, highlighted, normal. A
// selected control under the pointer therefore shows Selected, not Highlighted. A press whose
// pointer has slid off no longer shows Pressed, but does again if the pointer returns while still
// down.
void Selectable::EvaluateAndTransition(bool instant) {
  SelectionState s = SelectionState::Normal;
  if (!IsInteractable()) {
    s = SelectionState::Disabled;
  } else if (isPointerInside_ && isPointerDown_) {
    s = SelectionState::Pressed;
  } else if (hasSelection_) {
    s = SelectionState::Selected;
  } else if (isPointerInside_) {
    s = SelectionState::Highlighted;
  }
  state_ = s;
  DoStateTransition(s, instant);
}

void Selectable::InstantClearState() {
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  state_ = SelectionState::Normal;
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* target = targetGraphic_.Get();
  if (!target) return;
  if (transition == Transition::ColorTint) {
    Color c = colors.normalColor;
    switch (state) {
      case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
      case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
      case SelectionState::Selected:
        c = colors.selectedColor;
        break;
      case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
      default:
        break;
    }
    // Alpha is scaled too, so a multiplier of 0.5 also halves the opacity.
    c = Color{c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
              c.a * colors.colorMultiplier};
    // Two fades at once would both write the tint, so the old one ends before a new color is set
    // or a new fade starts.
    fade_.Kill();
    if (instant || colors.fadeDuration <= 0.0f || !Engine::TryCurrent()) {
      target->SetTint(c);
    } else {
      // The callbacks hold a Ref and test it on each call, because the graphic may be gone before
      // the fade ends. Reading the current tint lets an interrupted fade go on from the color on
      // screen.
      Ref<Graphic> ref(target);
      fade_ = Tweens::To(
                  *target, [ref] { return ref ? ref->GetTint() : Color::White(); },
                  [ref](Color v) {
                    if (ref) ref->SetTint(v);
                  },
                  c, colors.fadeDuration)
                  .SetEase(Ease::Linear);
    }
  } else if (transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(target)) {
      // Normal matches none of the tests and passes on an empty ref, which replaces the sprite of
      // the previous state.
      SpriteRef s;
      if (state == SelectionState::Highlighted) s = highlightedSprite;
      if (state == SelectionState::Pressed) s = pressedSprite;
      if (state == SelectionState::Selected) s = selectedSprite;
      if (state == SelectionState::Disabled) s = disabledSprite;
      image->SetOverrideSprite(s);
    }
  }
}

void Selectable::OnPointerEnter(PointerEventData& data) {
  (void)data;
  isPointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& data) {
  (void)data;
  isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (IsInteractable()) {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&GetObject(), &data);
  }
  // Set even when the control is not interactable: if it becomes interactable while the button is
  // held over it, it shows Pressed.
  isPointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData* data) {
  (void)data;
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData* data) {
  (void)data;
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::Bind(Fields& f) {
  // Bound straight to the field, without the deselection and transition of SetInteractable; while
  // the component runs, Update notices the change.
  f.Value("interactable", interactable_);
  f.Value("transition", transition);
  f.Value("colors", colors);
  f.Value("highlightedSprite", highlightedSprite);
  f.Value("pressedSprite", pressedSprite);
  f.Value("selectedSprite", selectedSprite);
  f.Value("disabledSprite", disabledSprite);
  f.Ref("targetGraphic", targetGraphic_);
}

}  // namespace engine
