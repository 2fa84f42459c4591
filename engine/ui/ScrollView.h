#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class UiRect;

// A scrolled area: dragging (or the mouse wheel) moves `content` inside `viewport` (the view's own
// rectangle when not set; give it a `RectMask` to clip). `Clamped` keeps the content's edges from
// leaving the viewport; `Unrestricted` does not. After a drag the content glides on (`inertia`) and
// slows by `decelerationRate` per second.
class ScrollView : public Behavior,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  SKY_COMPONENT(ScrollView)

 public:
  enum class MovementType { Unrestricted, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 20.0f;
  Signal<Vector2> onValueChanged;

  UiRect* Content() const;
  void SetContent(UiRect* content);
  UiRect* Viewport() const;
  Vector2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  // 0..1 on each axis: 0 is the left and the bottom end.
  Vector2 NormalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float VerticalNormalizedPosition() { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
  float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, NormalizedPosition().y}); }
  bool IsDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;
  void Bind(Fields& f) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  // The content's span in viewport units, and how far it may move on each axis.
  struct Bounds {
    Vector2 contentMin, contentMax, viewMin, viewMax;
  };
  bool GetBounds(Bounds& b);
  // The offset that brings the content back inside (zero when it is inside).
  Vector2 CalculateOffset(Vector2 delta);
  void SetContentPosition(Vector2 position);

  Ref<UiRect> content_;
  Ref<UiRect> viewport_;
  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  bool dragging_ = false;
};

NLOHMANN_JSON_SERIALIZE_ENUM(ScrollView::MovementType, {{ScrollView::MovementType::Unrestricted, "Unrestricted"},
                                                        {ScrollView::MovementType::Clamped, "Clamped"},
                                                        {ScrollView::MovementType::Clamped, "Elastic"}})

}  // namespace engine
