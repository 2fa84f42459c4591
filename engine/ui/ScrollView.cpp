/*
 * Moves a content rectangle inside a viewport by drag, wheel or code. Each move ends in
 * SetContentPosition, which holds disabled axes still and raises onValueChanged. A drag runs from
 * OnInitializePotentialDrag, which stops a glide, through OnBeginDrag, which records the starting
 * points, to OnDrag, which updates velocity_, and OnEndDrag; after that Update carries the content
 * on with the velocity that is left. Drag, wheel and glide first pass their planned move to
 * CalculateOffset and add the correction it returns.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(ScrollView);

UiRect* ScrollView::Content() const { return content_.Get(); }
void ScrollView::SetContent(UiRect* content) { content_ = content; }

UiRect* ScrollView::Viewport() const {
  if (UiRect* v = viewport_.Get()) return v;
  // The fallback is null when the object's transform is not a UiRect, so callers have to allow for
  // a missing viewport.
  return dynamic_cast<UiRect*>(&GetTransform());
}

bool ScrollView::GetBounds(Bounds& b) {
  UiRect* content = Content();
  UiRect* view = Viewport();
  if (!content || !view) return false;
  const Rect vr = view->GetRect();
  b.viewMin = vr.Min();
  b.viewMax = vr.Max();
  // Read right to left: content space to world, then world to viewport space.
  const Affine2D toView = view->WorldMatrix().Inverse() * content->WorldMatrix();
  const Rect cr = content->GetRect();
  b.contentMin = {1e30f, 1e30f};
  b.contentMax = {-1e30f, -1e30f};
  // All four corners are needed because a rotated content's extremes can lie at any of them; the
  // huge starting values give way to the first corner.
  for (Vector2 p : {cr.Min(), cr.Max(), Vector2{cr.XMin(), cr.YMax()}, Vector2{cr.XMax(), cr.YMin()}}) {
    const Vector2 q = toView.Apply(Vector3{p.x, p.y, 0}).XY();
    b.contentMin = {std::min(b.contentMin.x, q.x), std::min(b.contentMin.y, q.y)};
    b.contentMax = {std::max(b.contentMax.x, q.x), std::max(b.contentMax.y, q.y)};
  }
  return true;
}

// Tests the content as if it had already moved by `delta`, and returns the extra move that closes
// any gap. Unrestricted movement, missing bounds and disabled axes give zero.
Vector2 ScrollView::CalculateOffset(Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds b;
  if (!GetBounds(b)) return offset;
  const Vector2 min = b.contentMin + delta;
  const Vector2 max = b.contentMax + delta;
  auto axis = [&](float cmin, float cmax, float vmin, float vmax, bool topAligned) {
    const float size = cmax - cmin;
    const float view = vmax - vmin;
    // Content smaller than the view sits at its start: the top for columns, the left for rows.
    if (size <= view) return topAligned ? vmax - cmax : vmin - cmin;
    // With a view of 0..100 and content at 10..210, the low edge has come in by 10 and the result
    // is -10. Larger content can show a gap at one end only, so the order of these two tests does
    // not matter.
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
  };
  if (horizontal) offset.x = axis(min.x, max.x, b.viewMin.x, b.viewMax.x, false);
  if (vertical) offset.y = axis(min.y, max.y, b.viewMin.y, b.viewMax.y, true);
  return offset;
}

void ScrollView::SetContentPosition(Vector2 position) {
  UiRect* content = Content();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Stopping here keeps listeners quiet when a clamped or locked move changes nothing.
  if (position == current) return;
  content->SetAnchoredPosition(position);
  onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition() {
  Bounds b;
  if (!GetBounds(b)) return {};
  auto axis = [](float cmin, float cmax, float vmin, float vmax) {
    // Room is how far the content can travel. View 0..100 and content -50..250 leave 200, and (0 +
    // 50) / 200 gives 0.25.
    const float room = (cmax - cmin) - (vmax - vmin);
    // Content that fits has nowhere to travel; returning 0 also avoids dividing by zero.
    if (room <= 0.0f) return 0.0f;
    return std::clamp((vmin - cmin) / room, 0.0f, 1.0f);
  };
  return {axis(b.contentMin.x, b.contentMax.x, b.viewMin.x, b.viewMax.x),
          axis(b.contentMin.y, b.contentMax.y, b.viewMin.y, b.viewMax.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  UiRect* content = Content();
  Bounds b;
  if (!content || !GetBounds(b)) return;
  Vector2 move;
  const float roomX = (b.contentMax.x - b.contentMin.x) - (b.viewMax.x - b.viewMin.x);
  const float roomY = (b.contentMax.y - b.contentMin.y) - (b.viewMax.y - b.viewMin.y);
  // The inverse of NormalizedPosition: for 0.25 with a room of 200 and the view starting at 0, the
  // content's low edge belongs at -50, and the move is the distance from where it is now. An axis
  // without room stays put.
  if (roomX > 0) move.x = (b.viewMin.x - std::clamp(position.x, 0.0f, 1.0f) * roomX) - b.contentMin.x;
  if (roomY > 0) move.y = (b.viewMin.y - std::clamp(position.y, 0.0f, 1.0f) * roomY) - b.contentMin.y;
  // Viewport units to the content parent's units.
  const Affine2D toParent =
      (content->Parent() ? content->Parent()->WorldMatrix().Inverse() : Affine2D{}) * Viewport()->WorldMatrix();
  const Vector2 d = toParent.ApplyVector(Vector3{move.x, move.y, 0}).XY();
  SetContentPosition(content->AnchoredPosition() + d);
  // A glide still running would carry the content away from the position just set.
  velocity_ = {};
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  // Pressing on gliding content stops it, even if no drag follows.
  velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !Content()) return;
  UiRect* view = Viewport();
  // From the press, so the content stays under the finger from the start.
  auto local = view ? view->ScreenPointToLocalPoint(data.pressPosition, data.pressEventCamera.Get()) : std::nullopt;
  if (!local) return;
  pointerStart_ = *local;
  contentStart_ = Content()->AnchoredPosition();
  // Starting from the current position keeps the first velocity sample free of a jump.
  previousPosition_ = contentStart_;
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  if (!dragging_ || data.button != PointerButton::Left || !Content()) return;
  UiRect* view = Viewport();
  auto local = view->ScreenPointToLocalPoint(data.position, data.pressEventCamera.Get());
  if (!local) return;
  const Affine2D toParent =
      (Content()->Parent() ? Content()->Parent()->WorldMatrix().Inverse() : Affine2D{}) * view->WorldMatrix();
  const Vector2 moved = toParent.ApplyVector(Vector3{local->x - pointerStart_.x, local->y - pointerStart_.y, 0}).XY();
  // Measured from the start of the drag and not from the last event, so clamped steps do not add
  // up: content held at an edge moves again once the pointer is back where the edge was reached.
  Vector2 position = contentStart_ + moved;
  // Clamp: what would stick out is taken back.
  const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
  position += offset;
  SetContentPosition(position);
  const float dt = Engine::Current().GetTime().UnscaledDeltaTime();
  const Vector2 now = Content()->AnchoredPosition();
  // Blends the newest speed into the old one so that one jerky event does not set the glide. A dt
  // of 0.02 gives the new sample a weight of 0.2, and from 0.1 up it replaces the old speed. The
  // test on dt prevents a division by zero.
  if (dt > 0) velocity_ = Vector2::Lerp(velocity_, (now - previousPosition_) / dt, std::min(dt * 10.0f, 1.0f));
  previousPosition_ = now;
}

void ScrollView::OnEndDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  dragging_ = false;
  // With the velocity at zero, Update goes straight to its settling branch.
  if (!inertia) velocity_ = {};
}

void ScrollView::OnScroll(PointerEventData& data) {
  if (!IsActiveAndEnabled() || !Content()) return;
  // Turning the wheel away from the user shows what lies above: the content moves down.
  Vector2 delta = Vector2{-data.delta.x, -data.delta.y} * scrollSensitivity;
  // A row scrolls with the wheel's vertical movement too.
  if (!vertical && horizontal && data.delta.x == 0) delta.x = data.delta.y * scrollSensitivity;
  Vector2 position = Content()->AnchoredPosition() + delta;
  position += CalculateOffset(position - Content()->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollView::Update() {
  if (dragging_ || !Content()) return;
  // Compares the squared speed, so gliding ends below 1 unit per second.
  if (velocity_.SqrLength() < 1.0f) {
    velocity_ = {};
    // Content that shrank or was moved in code settles back inside.
    const Vector2 offset = CalculateOffset({});
    // The small threshold stops rounding errors from moving the content every frame.
    if (offset.SqrLength() > 1e-6f) SetContentPosition(Content()->AnchoredPosition() + offset);
    return;
  }
  const float dt = Engine::Current().GetTime().UnscaledDeltaTime();
  // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a speed of
  // 100 drops to 13.5 after one second, however many frames that took.
  velocity_ *= std::pow(decelerationRate, dt);
  Vector2 position = Content()->AnchoredPosition() + velocity_ * dt;
  const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
  // A correction means an edge was reached. Only that axis stops; the other glides on.
  if (offset.x != 0) velocity_.x = 0;
  if (offset.y != 0) velocity_.y = 0;
  SetContentPosition(position + offset);
}

void ScrollView::OnDisable() {
  // Without this, a view disabled in mid-drag would still count as dragged when enabled again, and
  // Update would do nothing.
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::Bind(Fields& f) {
  f.Ref("content", content_);
  f.Ref("viewport", viewport_);
  f.Value("horizontal", horizontal);
  f.Value("vertical", vertical);
  f.Value("movementType", movementType);
  f.Value("inertia", inertia);
  f.Value("decelerationRate", decelerationRate);
  f.Value("scrollSensitivity", scrollSensitivity);
  f.Event("onValueChanged", onValueChanged);
}

}  // namespace engine
