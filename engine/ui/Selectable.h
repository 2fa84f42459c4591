#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// A UI control with visual states: normal, highlighted (pointer over it), pressed, selected and
// disabled. Each state change runs `DoStateTransition`, which by default tints the target graphic
// (`ColorTint`, fading over `fadeDuration`) or swaps its sprite (`SpriteSwap`). Every pointer handler
// and the transition are virtual, so controls can change how presses behave. Not interactable when
// `interactable` is false or a transparency group above says so.
class Selectable : public Behavior,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteRef highlightedSprite, pressedSprite, selectedSprite, disabledSprite;

  bool GetInteractable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable itself and not made inert by a transparency group.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g);

  bool IsPressed() const;
  bool IsHighlighted() const;
  SelectionState CurrentSelectionState() const { return state_; }
  // Makes it the event system's selected object.
  void Select();

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect(PointerEventData* data) override;
  void OnDeselect(PointerEventData* data) override;
  // Shows `state`; `instant` skips the fade.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Clears the pointer flags and shows the state that follows (used after a cancelled press).
  void InstantClearState();

  void Bind(Fields& f) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void EvaluateAndTransition(bool instant = false);

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  SelectionState state_ = SelectionState::Normal;
  bool lastInteractable_ = true;
  Tween fade_;
};

void to_json(Json& j, const Selectable::ColorBlock& c);
void from_json(const Json& j, Selectable::ColorBlock& c);
NLOHMANN_JSON_SERIALIZE_ENUM(Selectable::Transition, {{Selectable::Transition::None, "None"},
                                                      {Selectable::Transition::ColorTint, "ColorTint"},
                                                      {Selectable::Transition::SpriteSwap, "SpriteSwap"}})

}  // namespace engine
