#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rectangle, or a plain colour without one. A sprite path that names no file
// (in a view file or through `SetSprite(path)`) draws a framed placeholder with that name.
// `Filled` images show part of the sprite: `fillAmount` 0..1 of it, horizontally or vertically from
// `fillOrigin`, or as a turning wedge (radial 90, 180 or 360 degrees about a corner, an edge's middle
// or the centre).
// `Sliced` images are nine-slice pictures: `border` gives the widths, in sprite pixels, of the left,
// top, right and bottom borders (the order of the art catalogue: "border": [L, T, R, B]). The corners
// keep their size, the edges stretch along their side and the middle both ways; in a rectangle smaller
// than the borders, the borders shrink in proportion. A three-slice strip is a border of [L, 0, R, 0].
class Image : public Graphic {
  SKY_COMPONENT(Image)

 public:
  enum class Type { Simple, Filled, Sliced };
  // Nine-slice border widths in sprite pixels.
  struct Border {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool IsZero() const { return left <= 0.0f && top <= 0.0f && right <= 0.0f && bottom <= 0.0f; }
  };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 lower left, 1 upper
  // left, 2 upper right, 3 lower right; Radial180 0 bottom, 1 left, 2 top, 3 right; Radial360 0 bottom,
  // 1 right, 2 top, 3 left.

  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite);
  // Loads the sprite from the resources; a missing file shows the placeholder.
  void SetSprite(std::string_view path);
  // Shown instead of the sprite while set (a button's sprite-swap states).
  const SpriteRef& GetOverrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(SpriteRef sprite) { overrideSprite_ = std::move(sprite); }
  // The path of a missing sprite being shown as a placeholder.
  const std::string& MissingSprite() const { return missing_; }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  Border border;
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();
  Vector2 PreferredSize() override;
  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 private:
  void DrawFilled(DrawContext& context, const Affine2D& world, engine::Rect rect, const Texture* texture,
                  engine::Rect uv);
  void DrawSliced(DrawContext& context, const Affine2D& world, engine::Rect rect, const Sprite& sprite,
                  const Texture* texture);

  SpriteRef sprite_;
  SpriteRef overrideSprite_;
  std::string missing_;
  float fillAmount_ = 1.0f;
};

NLOHMANN_JSON_SERIALIZE_ENUM(Image::Type, {{Image::Type::Simple, "Simple"},
                                           {Image::Type::Filled, "Filled"},
                                           {Image::Type::Sliced, "Sliced"}})
// [left, top, right, bottom], each at least 0.
void to_json(Json& j, const Image::Border& b);
void from_json(const Json& j, Image::Border& b);
NLOHMANN_JSON_SERIALIZE_ENUM(Image::FillMethod, {{Image::FillMethod::Horizontal, "Horizontal"},
                                                 {Image::FillMethod::Vertical, "Vertical"},
                                                 {Image::FillMethod::Radial90, "Radial90"},
                                                 {Image::FillMethod::Radial180, "Radial180"},
                                                 {Image::FillMethod::Radial360, "Radial360"}})

}  // namespace engine
