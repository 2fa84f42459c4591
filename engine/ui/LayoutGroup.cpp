/*
 * Measures a group's children and places them in a row or column. Children gathers the active ones
 * with their minimum, preferred and flexible sizes; Total adds these up into the group's own size,
 * and Arrange shares out the rectangle with them. Measuring goes through LayoutRebuilder, which
 * calls MinSize and PreferredSize again for nested groups, so sizes are found recursively. Enabled
 * groups sit in a registry that LayoutRebuilder walks to find what to rebuild.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Registry.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Puts a child `inset` units from its parent's left (axis 0) or top (axis 1) edge, `size` long.
void SetChildAlong(UiRect& child, int axis, float inset, float size) {
  // Anchors run upward in y, so the top edge is 1 while the left edge is 0.
  const float edge = axis == 0 ? 0.0f : 1.0f;
  Vector2 min = child.AnchorMin();
  Vector2 max = child.AnchorMax();
  // This and the two tests below call a setter only when a value differs, so a child already in
  // place is left untouched by repeated rebuilds.
  if (At(min, axis) != edge || At(max, axis) != edge) {
    At(min, axis) = edge;
    At(max, axis) = edge;
    child.SetAnchors(min, max);
  }
  // With both anchors on the same edge, the size delta along this axis is the full size.
  Vector2 sizeDelta = child.SizeDelta();
  if (At(sizeDelta, axis) != size) {
    At(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
  }
  Vector2 position = child.AnchoredPosition();
  // The position is that of the pivot, and y is negative below the top edge. Inset 10, size 40 and
  // a centred pivot give x = 10 + 20 = 30, or y = -(10 + 20) = -30.
  const float want = axis == 0 ? inset + size * child.Pivot().x : -(inset + size * (1.0f - child.Pivot().y));
  if (At(position, axis) != want) {
    At(position, axis) = want;
    child.SetAnchoredPosition(position);
  }
}

}  // namespace

void to_json(Json& j, const Padding& p) { j = Json::array({p.left, p.right, p.top, p.bottom}); }

// A single number fills all four sides, and keys missing from an object count as 0. An array of
// any length other than four ends in the exception.
void from_json(const Json& j, Padding& p) {
  if (j.is_number()) {
    p.left = p.right = p.top = p.bottom = j.get<float>();
  } else if (j.is_array() && j.size() == 4) {
    p = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
  } else if (j.is_object()) {
    p.left = j.value("left", 0.0f);
    p.right = j.value("right", 0.0f);
    p.top = j.value("top", 0.0f);
    p.bottom = j.value("bottom", 0.0f);
  } else {
    throw std::runtime_error("padding must be a number, [left, right, top, bottom] or an object");
  }
}

void LayoutGroup::OnEnable() { Registry<LayoutGroup>::Add(this); }
void LayoutGroup::OnDisable() { Registry<LayoutGroup>::Remove(this); }

std::vector<LayoutGroup::Child> LayoutGroup::Children() {
  std::vector<Child> out;
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  for (Transform* t : GetTransform().Children()) {
    auto* rect = dynamic_cast<UiRect*>(t);
    if (!rect || !t->GetObject().ActiveSelf()) continue;
    // A disabled layout element has no say: its `ignoreLayout` is passed over and the child stays
    // in the group.
    if (auto* e = t->GetObject().GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
    Child c{rect, {}, {}, {}};
    for (int axis = 0; axis < 2; ++axis) {
      if (control[axis]) {
        c.min[axis] = LayoutRebuilder::MinSize(*rect, axis);
        c.preferred[axis] = LayoutRebuilder::PreferredSize(*rect, axis);
        c.flexible[axis] = LayoutRebuilder::FlexibleSize(*rect, axis);
      } else {
        // On an axis the group doesn't control, the present size is both minimum and preferred, so
        // the child's share never shrinks below it.
        c.min[axis] = c.preferred[axis] = At(rect->Size(), axis);
        c.flexible[axis] = 0;
      }
      // Force-expand raises the weight to at least 1; a layout element asking for 3 keeps its 3.
      if (expand[axis]) c.flexible[axis] = std::max(c.flexible[axis], 1.0f);
    }
    out.push_back(c);
  }
  if (reverseArrangement) std::reverse(out.begin(), out.end());
  return out;
}

// With padding 5 + 5, spacing 10 and children of 30 and 50, the result is 10 + 80 + 10 = 100 along
// the group and 10 + 50 = 60 across it. An empty group is just its padding; the max with 1 keeps
// the unsigned count from wrapping below zero.
float LayoutGroup::Total(int axis, bool preferred) {
  const auto children = Children();
  const int main = IsVertical() ? 1 : 0;
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  float sum = 0, biggest = 0;
  for (const Child& c : children) {
    const float size = preferred ? c.preferred[axis] : c.min[axis];
    sum += size;
    biggest = std::max(biggest, size);
  }
  // Along the group's direction the children add up, across it the biggest one counts.
  if (axis == main) return pad + sum + spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);
  return pad + biggest;
}

float LayoutGroup::MinSize(int axis) { return Total(axis, false); }
float LayoutGroup::PreferredSize(int axis) { return Total(axis, true); }

void LayoutGroup::Arrange() {
  auto* self = dynamic_cast<UiRect*>(&GetTransform());
  if (!self) return;
  const auto children = Children();
  if (children.empty()) return;
  const int main = IsVertical() ? 1 : 0;
  const int cross = 1 - main;
  const Vector2 size = self->Size();
  const Vector2 align = AnchorFractions(childAlignment);
  // Fractions from the start edge: left to right, top to bottom.
  const float alignFrom[2] = {align.x, 1.0f - align.y};
  const float padStart[2] = {padding.left, padding.top};
  const float padTotal[2] = {padding.left + padding.right, padding.top + padding.bottom};
  const bool control[2] = {childControlWidth, childControlHeight};

  const float available = At(size, main) - padTotal[main];
  // The early return for an empty list above keeps this subtraction from wrapping.
  const float spacingTotal = spacing * static_cast<float>(children.size() - 1);
  float sumMin = 0, sumPreferred = 0, sumFlexible = 0;
  for (const Child& c : children) {
    sumMin += c.min[main];
    sumPreferred += c.preferred[main];
    sumFlexible += c.flexible[main];
  }
  // The fraction of the way each child gets from minimum to preferred size. With 100 available, no
  // spacing, minimums 20 + 20 and preferred 80 + 80, it is (100 - 40) / 120 = 0.5, so each gets
  // 50. When both sums are equal it stays 1, which also avoids dividing by zero.
  float minToPreferred = 1.0f;
  if (sumPreferred > sumMin) {
    minToPreferred = std::clamp((available - sumMin - spacingTotal) / (sumPreferred - sumMin), 0.0f, 1.0f);
  }
  // Room beyond all preferred sizes is split by weight: 300 available, preferred 100 + 100 and
  // weights 1 and 3 leave 100 spare, giving 125 and 175.
  const float spare = std::max(0.0f, available - sumPreferred - spacingTotal);
  const float perFlexible = sumFlexible > 0 ? spare / sumFlexible : 0.0f;
  float used = spacingTotal;
  for (const Child& c : children) {
    used += c.min[main] + (c.preferred[main] - c.min[main]) * minToPreferred + c.flexible[main] * perFlexible;
  }
  // Room is left for alignment when no child is flexible. If the children overflow, the max pins
  // them to the starting padding instead of shifting them out over it.
  float pos = padStart[main] + std::max(0.0f, available - used) * alignFrom[main];
  for (const Child& c : children) {
    const float slot =
        c.min[main] + (c.preferred[main] - c.min[main]) * minToPreferred + c.flexible[main] * perFlexible;
    // An uncontrolled child keeps its size and is aligned inside its slot: 50 long in a slot of
    // 100, centred, it starts 25 in.
    const float childSize = control[main] ? slot : At(c.rect->Size(), main);
    SetChildAlong(*c.rect, main, pos + (slot - childSize) * alignFrom[main], childSize);
    pos += slot + spacing;
  }
  const float availableCross = At(size, cross) - padTotal[cross];
  for (const Child& c : children) {
    float childSize = At(c.rect->Size(), cross);
    if (control[cross]) {
      // A flexible child fills the width across; others get their preferred size, cut to the room
      // but not below the minimum. With minimum 40 and preferred 90, room 60 gives 60 and room 30
      // gives 40. The inner max keeps the upper bound from falling under the lower one, which
      // std::clamp requires.
      childSize = c.flexible[cross] > 0
                      ? std::max(c.min[cross], availableCross)
                      : std::clamp(c.preferred[cross], c.min[cross], std::max(c.min[cross], availableCross));
    }
    // Unlike along the group, a child too big for the room gives a negative difference here, so a
    // centred one sticks out equally on both sides.
    SetChildAlong(*c.rect, cross, padStart[cross] + (availableCross - childSize) * alignFrom[cross], childSize);
  }
}

void LayoutGroup::Bind(Fields& f) {
  f.Value("padding", padding);
  f.Value("spacing", spacing);
  f.Value("childAlignment", childAlignment);
  f.Value("childControlWidth", childControlWidth);
  f.Value("childControlHeight", childControlHeight);
  f.Value("childForceExpandWidth", childForceExpandWidth);
  f.Value("childForceExpandHeight", childForceExpandHeight);
  f.Value("reverseArrangement", reverseArrangement);
}

}  // namespace engine
