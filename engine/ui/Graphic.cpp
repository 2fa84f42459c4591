/*
 * Base behaviour of drawable UI elements: being listed in UiIndex while enabled, having a UiRect,
 * hit testing and the material's grey variant.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiIndex.h"
#include "engine/ui/UiRect.h"

namespace engine {

UiRect* Graphic::Rect() const { return UiRect::Of(&GetTransform()); }

void Graphic::OnEnable() { UiIndex::Add(this); }
void Graphic::OnDisable() { UiIndex::Remove(this); }

void Graphic::OnCreate() {
  // Rect() can still be null if the UiRect is removed later, so HitTest checks again.
  if (!Rect()) GetObject().AddComponent<UiRect>();
}

bool Graphic::HitTest(Vector2 screen, const Affine2D& toScreen) const {
  const UiRect* rect = Rect();
  if (!rect) return false;
  const Affine2D m = toScreen * rect->WorldMatrix();
  // A near-zero determinant, as from a scale of 0, has no usable inverse; such a graphic catches
  // nothing.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-10f) return false;
  const Vector2 local = m.Inverse().Apply(Vector3{screen.x, screen.y, 0}).XY();
  // Qualified because the member Rect() hides the type's name here.
  const engine::Rect r = rect->GetRect();
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

const Texture* Graphic::Shaded(const Texture* texture) const {
  if (texture && material_ && material_->grey) return texture->Grey().get();
  return texture;
}

void Graphic::Bind(Fields& f) {
  f.Value("color", color_);
  f.Value("raycastTarget", raycastTarget);
  f.Value("material", material_);
}

}  // namespace engine
