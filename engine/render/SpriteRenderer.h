#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// A sprite in the world, centred on its pivot at the object's position, `pixelsPerUnit` sprite pixels
// to one world unit (1: a 100-pixel sprite is 100 units wide).
class SpriteRenderer : public WorldRenderer {
  SKY_COMPONENT(SpriteRenderer)

 public:
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX = false;
  bool flipY = false;
  float pixelsPerUnit = 1.0f;

  // The sprite's rectangle in local units (pivot at the origin).
  Rect LocalBounds() const;
  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 private:
  SpriteRef sprite_;
  Color color_ = Color::White();
};

}  // namespace engine
