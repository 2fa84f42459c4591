/*
 * Places a rectangle inside its parent's rectangle and maps points between screen, world and the
 * rectangle's local space. The setters store a value and call Relayout, which derives size_ and
 * the local position, then passes a size change down to child rectangles. lastLocal_ remembers the
 * local position the layout last saw, and this is how a move made from outside is told apart from
 * a change of the layout values. The point queries go through the world matrix and GetRect, so
 * they depend on the layout being current.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace engine {

SKY_REGISTER_COMPONENT(UiRect);

Vector3 ScreenToWorld(Vector2 screen, const Camera* camera) {
  return camera ? camera->ScreenToWorldPoint(screen) : Vector3{screen.x, screen.y, 0};
}

Vector2 WorldToScreen(Vector3 world, const Camera* camera) {
  // Without a camera, world x and y are already screen coordinates, so only z is dropped.
  return camera ? camera->WorldToScreenPoint(world) : world.XY();
}

UiRect* UiRect::ParentRect() const { return Of(Parent()); }

void UiRect::Relayout() {
  // A call that arrives while this rectangle is being laid out returns at once, so moving it below
  // cannot recurse.
  if (inLayout_) return;
  inLayout_ = true;
  const UiRect* parent = ParentRect();
  const Rect pr = parent ? parent->GetRect() : Rect{};
  const Vector2 span = anchorMax_ - anchorMin_;
  const Vector2 oldSize = size_;
  // With a parent 200 wide, anchors 0 and 1 and a size delta of -20, the width is 200 * 1 - 20 =
  // 180.
  size_ = {pr.width * span.x + sizeDelta_.x, pr.height * span.y + sizeDelta_.y};
  // The reference point lies between the anchors at the pivot's fraction. A parent from -100 to
  // 100 with anchors 0 and 1 and pivot 0.5 gives x = -100 + 200 * 0.5 = 0.
  const Vector2 ref{pr.x + pr.width * (anchorMin_.x + span.x * pivot_.x),
                    pr.y + pr.height * (anchorMin_.y + span.y * pivot_.y)};
  const Vector3 current = LocalPosition();
  if (current.XY() != lastLocal_) {
    // Moved from outside: the anchored position follows.
    anchoredPosition_ = current.XY() - ref;
  } else {
    const Vector2 target = ref + anchoredPosition_;
    if (target != current.XY()) SetLocalPosition({target.x, target.y, current.z});
  }
  // Read back what the transform really holds, so that the exact comparison in the next layout
  // sees no false move.
  lastLocal_ = LocalPosition().XY();
  inLayout_ = false;
  // Children depend on this rectangle's size, not on where it stands, so a pure move stops here.
  if (size_ != oldSize) {
    for (Transform* child : Children()) {
      if (auto* rect = Of(child)) rect->Relayout();
    }
  }
}

void UiRect::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void UiRect::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void UiRect::SetPivot(Vector2 v) {
  const bool changed = v != pivot_;
  pivot_ = v;
  Relayout();
  // Children hang off the rectangle's corners, which moved relative to the pivot.
  if (changed) {
    // Relayout reaches the children only when the size changes. Going from pivot 0.5 to 0 at width
    // 100 shifts the left edge from -50 to 0 with the size unchanged.
    for (Transform* child : Children()) {
      if (auto* rect = Of(child)) rect->Relayout();
    }
  }
}

void UiRect::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Relayout();
}

void UiRect::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  // Take the present position as seen. Otherwise an earlier outside move would make Relayout
  // overwrite the value just set.
  lastLocal_ = LocalPosition().XY();
  Relayout();
}

void UiRect::SetSize(Vector2 size) {
  const UiRect* parent = ParentRect();
  const Rect pr = parent ? parent->GetRect() : Rect{};
  const Vector2 span = anchorMax_ - anchorMin_;
  // The size formula of Relayout solved for the delta: for a width of 150 in a parent 200 wide
  // with span 0.5, it is 150 - 100 = 50.
  SetSizeDelta({size.x - pr.width * span.x, size.y - pr.height * span.y});
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
  const Rect r = GetRect();
  const Affine2D& m = WorldMatrix();
  return {m.Apply({r.XMin(), r.YMin(), 0}), m.Apply({r.XMin(), r.YMax(), 0}), m.Apply({r.XMax(), r.YMax(), 0}),
          m.Apply({r.XMax(), r.YMin(), 0})};
}

std::optional<Vector2> UiRect::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera) const {
  const Affine2D& m = WorldMatrix();
  // A determinant near zero means the matrix has no usable inverse.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-10f) return std::nullopt;
  return m.Inverse().Apply(ScreenToWorld(screen, camera)).XY();
}

std::optional<Vector3> UiRect::ScreenPointToWorldPoint(Vector2 screen, const Camera* camera) const {
  auto local = ScreenPointToLocalPoint(screen, camera);
  if (!local) return std::nullopt;
  // The local point has lost its z, so the way back lands on the rectangle's own plane.
  return WorldMatrix().Apply(Vector3{local->x, local->y, 0});
}

bool UiRect::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
  auto local = ScreenPointToLocalPoint(screen, camera);
  if (!local) return false;
  const Rect r = GetRect();
  // All four edges count as inside.
  return local->x >= r.XMin() && local->x <= r.XMax() && local->y >= r.YMin() && local->y <= r.YMax();
}

void UiRect::Bind(Fields& f) {
  f.Value("anchorMin", anchorMin_);
  f.Value("anchorMax", anchorMax_);
  f.Value("pivot", pivot_);
  f.Value("sizeDelta", sizeDelta_);
  f.Value("anchoredPosition", anchoredPosition_);
  if (f.IsReading()) {
    // Reading fills the members without the setters. Syncing first lets the loaded anchored
    // position win over the current local position.
    lastLocal_ = LocalPosition().XY();
    Relayout();
  }
}

}  // namespace engine
