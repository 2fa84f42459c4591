#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A whole texture (or the part `uvRect` names, in 0..1 units) drawn in its rectangle.
class RawImage : public Graphic {
  SKY_COMPONENT(RawImage)

 public:
  const TextureRef& GetTexture() const { return texture_; }
  void SetTexture(TextureRef texture) { texture_ = std::move(texture); }
  engine::Rect uvRect{0, 0, 1, 1};

  void SetNativeSize();
  Vector2 PreferredSize() override;
  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 private:
  TextureRef texture_;
};

}  // namespace engine
