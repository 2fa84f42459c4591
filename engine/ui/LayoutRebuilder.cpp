/*
 * Decides which UI trees need layout and runs it, and answers the size questions layout groups
 * ask. RebuildAll collects the outermost layout rectangles and gives each to
 * ForceRebuildLayoutImmediate, which alternates FitPass and ArrangePass. The size functions ask an
 * enabled layout element first, then a nested group, whose own measuring comes back here for its
 * children. Nothing is cached between calls.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Registry.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// A disabled element counts as absent; GroupOf treats groups the same way.
LayoutElement* ElementOf(UiRect& rect) {
  auto* e = rect.GetObject().GetComponent<LayoutElement>();
  return e && e->Enabled() ? e : nullptr;
}

LayoutGroup* GroupOf(const SceneObject& o) {
  auto* g = o.GetComponent<LayoutGroup>();
  return g && g->Enabled() ? g : nullptr;
}

// Children come before their parent, so a fitter measures contents whose own fitters have already
// run.
void FitPass(UiRect& rect) {
  for (Transform* child : rect.Children()) {
    if (auto* r = dynamic_cast<UiRect*>(child); r && child->GetObject().ActiveSelf()) FitPass(*r);
  }
  if (auto* fitter = rect.GetObject().GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
}

// The parent goes first, because a nested group divides up the rectangle its parent has just given
// it.
void ArrangePass(UiRect& rect) {
  if (LayoutGroup* group = GroupOf(rect.GetObject())) group->Arrange();
  for (Transform* child : rect.Children()) {
    if (auto* r = dynamic_cast<UiRect*>(child); r && child->GetObject().ActiveSelf()) ArrangePass(*r);
  }
}

}  // namespace

float LayoutRebuilder::MinSize(UiRect& rect, int axis) {
  if (LayoutElement* e = ElementOf(rect)) {
    const float v = axis == 0 ? e->minWidth : e->minHeight;
    // Zero is a real setting; a negative value falls through to the group.
    if (v >= 0) return v;
  }
  if (LayoutGroup* group = GroupOf(rect.GetObject())) return group->MinSize(axis);
  return 0.0f;
}

// Never less than the minimum: minimum 50 with preferred 30 gives 50. Without an element value or
// a group, the largest enabled graphic on the object decides.
float LayoutRebuilder::PreferredSize(UiRect& rect, int axis) {
  const float min = MinSize(rect, axis);
  if (LayoutElement* e = ElementOf(rect)) {
    const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
    if (v >= 0) return std::max(min, v);
  }
  if (LayoutGroup* group = GroupOf(rect.GetObject())) return std::max(min, group->PreferredSize(axis));
  float best = 0.0f;
  for (Graphic* g : rect.GetObject().GetComponents<Graphic>()) {
    if (!g->Enabled()) continue;
    const Vector2 p = g->PreferredSize();
    best = std::max(best, axis == 0 ? p.x : p.y);
  }
  return std::max(min, best);
}

float LayoutRebuilder::FlexibleSize(UiRect& rect, int axis) {
  if (LayoutElement* e = ElementOf(rect)) {
    const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0.0f;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(UiRect& rect) {
  // Sizes first, then positions; twice, since a wrapped text's height follows the width it was given.
  for (int pass = 0; pass < 2; ++pass) {
    FitPass(rect);
    ArrangePass(rect);
  }
}

void LayoutRebuilder::RebuildAll() {
  std::vector<UiRect*> roots;
  auto consider = [&](Behavior* b) {
    if (!b->IsAlive() || !b->GetObject().ActiveInHierarchy()) return;
    auto* rect = dynamic_cast<UiRect*>(&b->GetTransform());
    if (!rect) return;
    // Only the outermost layout of a tree; it rebuilds the ones inside.
    for (Transform* t = rect->Parent(); t; t = t->Parent()) {
      if (GroupOf(t->GetObject())) return;
      if (auto* f = t->GetObject().GetComponent<ContentSizeFitter>(); f && f->Enabled()) return;
    }
    // An object with both a group and a fitter is in both registries, so it is added just once.
    if (std::find(roots.begin(), roots.end(), rect) == roots.end()) roots.push_back(rect);
  };
  for (LayoutGroup* g : std::vector<LayoutGroup*>(Registry<LayoutGroup>::All())) consider(g);
  for (ContentSizeFitter* f : std::vector<ContentSizeFitter*>(Registry<ContentSizeFitter>::All())) consider(f);
  // Layout starts only after both registries have been walked.
  for (UiRect* root : roots) ForceRebuildLayoutImmediate(*root);
}

}  // namespace engine
