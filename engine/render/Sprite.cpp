/*
 * Cuts sprites out of textures, works out their texture coordinates, and stores sprite and texture
 * references in JSON as names, which Assets turns back into objects on reading.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Assets.h"

namespace engine {

Sprite::Sprite(TextureRef texture, Rect rect, Vector2 pivot, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), name_(std::move(name)) {}

std::shared_ptr<const Sprite> Sprite::Create(TextureRef texture, Rect rect, Vector2 pivot, std::string name) {
  // The hundredth of a pixel absorbs float error: on a texture 64 wide, a right edge at 64.005
  // passes and 64.02 does not. The lower left corner gets no such slack.
  if (!texture || rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.XMax() > static_cast<float>(texture->Width()) + 0.01f ||
      rect.YMax() > static_cast<float>(texture->Height()) + 0.01f) {
    return nullptr;
  }
  return std::make_shared<const Sprite>(std::move(texture), rect, pivot, std::move(name));
}

std::shared_ptr<const Sprite> Sprite::Create(TextureRef texture, Vector2 pivot, std::string name) {
  if (!texture) return nullptr;
  // The size is read before the texture is moved into the next call, which leaves this pointer
  // empty.
  const Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  return Create(std::move(texture), whole, pivot, std::move(name));
}

// Needs a texture, which Create makes sure of. A rectangle 32 wide at x = 16 of a texture 64 wide
// gives u = 0.25 and width 0.5.
Rect Sprite::UvRect() const {
  const auto w = static_cast<float>(texture_->Width());
  const auto h = static_cast<float>(texture_->Height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

void to_json(Json& j, const SpriteRef& sprite) { j = sprite ? Json(Assets::Get().NameOf(sprite)) : Json(nullptr); }

void from_json(const Json& j, SpriteRef& sprite) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    sprite = nullptr;
    return;
  }
  sprite = Assets::Get().LoadSprite(j.get<std::string>());
}

void to_json(Json& j, const TextureRef& texture) { j = texture ? Json(Assets::Get().NameOf(texture)) : Json(nullptr); }

void from_json(const Json& j, TextureRef& texture) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    texture = nullptr;
    return;
  }
  texture = Assets::Get().LoadTexture(j.get<std::string>());
}

}  // namespace engine
