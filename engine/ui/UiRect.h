#pragma once

#include <array>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
//  - `anchorMin` / `anchorMax`: fractions of the parent's rectangle that the corners follow (equal
//    anchors pin a point; different ones stretch);
//  - `sizeDelta`: the size beyond the anchors' span (with equal anchors, the size itself);
//  - `pivot`: the point of the rectangle (fractions of its size) that sits at the anchored position
//    and about which it scales and turns;
//  - `anchoredPosition`: the pivot's offset from the anchors' reference point.
// The local position follows from these; setting the local position (a move tween, a re-parenting that
// keeps the world position) moves the anchored position with it. Units are canvas units.
class UiRect : public Transform {
  SKY_COMPONENT(UiRect)

 public:
  UiRect() : Transform(true) {}
  // `t` as a rectangle, or nullptr when it is a plain transform (or null).
  static UiRect* Of(Transform* t) { return t && t->IsRect() ? static_cast<UiRect*>(t) : nullptr; }

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Sets the size directly, whatever the anchors.
  void SetSize(Vector2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  // The rectangle in local units, the pivot at the origin.
  Rect GetRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
  Vector2 Size() const { return size_; }
  // World corners: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

  // The point under a screen point in this rectangle's local space (camera: the canvas's camera, or
  // nullptr for an overlay canvas); nullopt when the rectangle is collapsed (a zero scale).
  std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const;
  // The world point on this rectangle's plane under a screen point; nullopt on failure as above.
  std::optional<Vector3> ScreenPointToWorldPoint(Vector2 screen, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

  // Recomputes the size and local position from the parent's rectangle (done by itself on changes).
  void Relayout();
  void Bind(Fields& f) override;

 protected:
  void OnHierarchyChanged() override { Relayout(); }

 private:
  UiRect* ParentRect() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 anchoredPosition_{};
  Vector2 size_{100.0f, 100.0f};
  Vector2 lastLocal_{};
  bool inLayout_ = false;
};

// Screen point to world point for a view: the camera's, or the screen itself for overlay canvases.
Vector3 ScreenToWorld(Vector2 screen, const Camera* camera);
Vector2 WorldToScreen(Vector3 world, const Camera* camera);

}  // namespace engine
