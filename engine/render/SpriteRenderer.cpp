/*
 * Draws a sprite as one tinted quad, laid around its pivot and placed by the object's world
 * matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  // Zero or negative values count as 1, which avoids dividing by zero. At 2, a sprite 100 wide
  // with its pivot at 0.5 spans -25 to 25.
  const float ppu = pixelsPerUnit > 1e-6f ? pixelsPerUnit : 1.0f;
  const Vector2 size = sprite_->Size() / ppu;
  return {-sprite_->Pivot().x * size.x, -sprite_->Pivot().y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_) return;
  Rect uv = sprite_->UvRect();
  // Mirrors the picture, not the bounds: u = 0.25 with width 0.5 becomes 0.75 with width -0.5.
  if (flipX) uv = {uv.XMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.YMax(), uv.width, -uv.height};
  context.Quad(GetTransform().WorldMatrix(), LocalBounds(), sprite_->GetTexture().get(), uv, color_);
}

void SpriteRenderer::Bind(Fields& f) {
  WorldRenderer::Bind(f);
  f.Value("sprite", sprite_);
  f.Value("color", color_);
  f.Value("flipX", flipX);
  f.Value("flipY", flipY);
  f.Value("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace engine
