#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Material.h"

namespace engine {

class Texture;
class UiRect;

// A UI element that draws inside its rectangle: images, texts and the stand-ins. Its colour is the
// game's; selectables add a tint of their own on top (colour-tint transitions). A graphic with
// `raycastTarget` catches pointer rays inside its rectangle.
class Graphic : public Renderable {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float GetAlpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  Color GetTint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  const MaterialRef& GetMaterial() const { return material_; }
  void SetMaterial(MaterialRef m) { material_ = std::move(m); }
  bool raycastTarget = true;

  UiRect* Rect() const;
  // The size a layout gives it when it controls its size; negative: no preference.
  virtual Vector2 PreferredSize() { return {-1.0f, -1.0f}; }
  // True when the screen point falls inside its rectangle as drawn by `toScreen`.
  virtual bool HitTest(Vector2 screen, const Affine2D& toScreen) const;

  void Bind(Fields& f) override;

 protected:
  void OnCreate() override;
  // Subclasses that add to these call them.
  void OnEnable() override;
  void OnDisable() override;
  Color DrawColor() const { return color_ * tint_; }
  // The texture as the material draws it.
  const Texture* Shaded(const Texture* texture) const;

  Color color_ = Color::White();
  Color tint_ = Color::White();
  MaterialRef material_;
};

}  // namespace engine
