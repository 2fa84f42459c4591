/*
 * Registers itself while enabled and, when Fit is called, resizes its own rectangle on the axes
 * that have a fit mode, using sizes measured by LayoutRebuilder.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Registry.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::OnEnable() { Registry<ContentSizeFitter>::Add(this); }
void ContentSizeFitter::OnDisable() { Registry<ContentSizeFitter>::Remove(this); }

void ContentSizeFitter::Fit() {
  auto* rect = dynamic_cast<UiRect*>(&GetTransform());
  if (!rect) return;
  Vector2 size = rect->Size();
  const FitMode modes[2] = {horizontalFit, verticalFit};
  // Axis 0 is the width, axis 1 the height; an unconstrained axis keeps its present size.
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    const float want = modes[axis] == FitMode::MinSize ? LayoutRebuilder::MinSize(*rect, axis)
                                                       : LayoutRebuilder::PreferredSize(*rect, axis);
    (axis == 0 ? size.x : size.y) = want;
  }
  // Writes only on a difference, so repeated fits with the same result leave the rectangle
  // untouched.
  if (size != rect->Size()) rect->SetSize(size);
}

void ContentSizeFitter::Bind(Fields& f) {
  f.Value("horizontalFit", horizontalFit);
  f.Value("verticalFit", verticalFit);
}

}  // namespace engine
