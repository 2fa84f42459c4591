#pragma once

#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: a rectangle in texture pixels (origin at the lower left, y up) and a
// pivot in fractions of that rectangle. Sprites are shared and never change once made.
class Sprite {
 public:
  // nullptr when `texture` is null or the rectangle lies outside it.
  static std::shared_ptr<const Sprite> Create(TextureRef texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                              std::string name = {});
  // The whole texture.
  static std::shared_ptr<const Sprite> Create(TextureRef texture, Vector2 pivot = {0.5f, 0.5f}, std::string name = {});

  const TextureRef& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  // Its size in pixels, which is its native size in UI units.
  Vector2 Size() const { return rect_.Size(); }
  // The resource path it was loaded from; empty for sprites made in code.
  const std::string& Name() const { return name_; }
  // Texture coordinates (0..1, v up) of its rectangle.
  Rect UvRect() const;

  Sprite(TextureRef texture, Rect rect, Vector2 pivot, std::string name);

 private:
  TextureRef texture_;
  Rect rect_;
  Vector2 pivot_;
  std::string name_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Sprite and texture settings in view files are resource paths ("Altas/Ships/Ship10001"); null or ""
// means none. A path that names no file logs once and reads as none.
void to_json(Json& j, const SpriteRef& sprite);
void from_json(const Json& j, SpriteRef& sprite);
void to_json(Json& j, const TextureRef& texture);
void from_json(const Json& j, TextureRef& texture);

}  // namespace engine
