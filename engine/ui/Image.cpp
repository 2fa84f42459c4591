/*
 * Draws a sprite, a plain colour or a missing-sprite placeholder into the element's rectangle.
 * Draw picks the sprite and the mode, then emits one quad itself or hands over to DrawFilled or
 * DrawSliced. Both helpers cut the rectangle and the texture coordinates in step, so a partial
 * fill reveals the picture instead of squeezing it. The sprite and the path of a missing one are
 * kept in step by the two SetSprite overloads, and Bind saves whichever is in use.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/render/Assets.h"
#include "engine/ui/Placeholder.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(Image);

namespace {

// Where a ray from `c` (inside the unit square) at `angle` leaves the square.
Vector2 ExitPoint(Vector2 c, float angle) {
  // Takes the nearest of the sides the ray heads towards. From (0.5, 0.5) at angle 0 only the
  // right side counts: t = 0.5, giving (1, 0.5). Components below 1e-6 are skipped to avoid
  // dividing by almost zero, and the final clamp absorbs rounding.
  const float dx = std::cos(angle);
  const float dy = std::sin(angle);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

}  // namespace

void Image::SetSprite(SpriteRef sprite) {
  sprite_ = std::move(sprite);
  // Otherwise a null sprite set here would still draw the placeholder of an earlier failed path.
  missing_.clear();
}

void Image::SetSprite(std::string_view path) {
  sprite_ = path.empty() ? nullptr : Assets::Get().LoadSprite(path);
  // An empty path means no sprite on purpose, so it is not recorded as missing.
  missing_ = sprite_ || path.empty() ? std::string() : std::string(path);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  // Uses the image's own sprite, not the override, as PreferredSize does; swapping button states
  // therefore does not change the layout.
  if (UiRect* rect = Rect()) rect->SetSize(sprite_->Size());
}

Vector2 Image::PreferredSize() { return sprite_ ? sprite_->Size() : Vector2{-1.0f, -1.0f}; }

void Image::Draw(DrawContext& context) {
  UiRect* rect = Rect();
  if (!rect) return;
  engine::Rect r = rect->GetRect();
  const Affine2D& world = rect->WorldMatrix();
  // The override comes first, so it also hides the placeholder of a missing sprite.
  const SpriteRef& sprite = overrideSprite_ ? overrideSprite_ : sprite_;
  if (!sprite && !missing_.empty()) {
    DrawPlaceholder(context, world, r, missing_);
    return;
  }
  if (!sprite) {
    // No sprite: a plain colour, filled like a picture would be.
    if (type == Type::Filled && fillAmount_ < 1.0f) {
      DrawFilled(context, world, r, nullptr, {0, 0, 1, 1});
    } else {
      context.Quad(world, r, nullptr, {0, 0, 1, 1}, DrawColor());
    }
    return;
  }
  // Sliced images return before the aspect step, so preserveAspect has no effect on them. With an
  // all-zero border they fall through and draw as a simple quad.
  if (type == Type::Sliced && !border.IsZero()) {
    DrawSliced(context, world, r, *sprite, Shaded(sprite->GetTexture().get()));
    return;
  }
  if (preserveAspect && sprite->Size().x > 0 && sprite->Size().y > 0) {
    const float aspect = sprite->Size().x / sprite->Size().y;
    // The spare space is shared out by the pivot. A 200x100 sprite (aspect 2) in a 100x100
    // rectangle takes the else branch: h = 50, and with pivot y 0.5 the picture moves up by 25.
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r = {r.x + (r.width - w) * rect->Pivot().x, r.y, w, r.height};
    } else {
      const float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) * rect->Pivot().y, r.width, h};
    }
  }
  const Texture* texture = Shaded(sprite->GetTexture().get());
  const engine::Rect uv = sprite->UvRect();
  if (type == Type::Filled && fillAmount_ < 1.0f) {
    DrawFilled(context, world, r, texture, uv);
  } else {
    context.Quad(world, r, texture, uv, DrawColor());
  }
}

void Image::DrawFilled(DrawContext& context, const Affine2D& world, engine::Rect r, const Texture* texture,
                       engine::Rect uv) {
  const float amount = fillAmount_;
  if (amount <= 0.0f) return;
  const Color color = DrawColor();
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    // Any origin other than 1 fills from the left or the bottom.
    const bool fromEnd = fillOrigin == 1;
    engine::Rect part = r;
    engine::Rect partUv = uv;
    if (horizontal) {
      part.width = r.width * amount;
      partUv.width = uv.width * amount;
      if (fromEnd) {
        part.x = r.XMax() - part.width;
        partUv.x = uv.XMax() - partUv.width;
      }
    } else {
      part.height = r.height * amount;
      partUv.height = uv.height * amount;
      if (fromEnd) {
        part.y = r.YMax() - part.height;
        partUv.y = uv.YMax() - partUv.height;
      }
    }
    context.Quad(world, part, texture, partUv, color);
    return;
  }
  // Radial: a fan about a centre in the unit square, from the origin's direction, through the square's
  // corners that fall inside the swept angle.
  constexpr float kPi = std::numbers::pi_v<float>;
  Vector2 centre{0.5f, 0.5f};
  float start = 0;
  float range = 2 * kPi;
  // Wraps any integer into 0..3, negatives included: -1 gives -1 + 4 = 3. The tables below are
  // indexed with it.
  const int origin = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial90) {
    static const Vector2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kStarts[4] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};  // clockwise from each corner
    centre = kCorners[origin];
    start = kStarts[origin];
    range = 0.5f * kPi;
  } else if (fillMethod == FillMethod::Radial180) {
    static const Vector2 kEdges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kStarts[4] = {kPi, 0.5f * kPi, 0.0f, -0.5f * kPi};
    centre = kEdges[origin];
    start = kStarts[origin];
    range = kPi;
  } else {
    static const float kStarts[4] = {-0.5f * kPi, 0.0f, 0.5f * kPi, kPi};
    start = kStarts[origin];
  }
  // Angles grow counter-clockwise, so a clockwise fill walks them downwards. For Radial90 at
  // origin 0, clockwise runs from 90 degrees down to 0; the other way starts at 90 - 90 = 0 and
  // runs up.
  const float sign = fillClockwise ? -1.0f : 1.0f;
  // Counter-clockwise wedges grow from the other side of the same quarter or half.
  if (fillMethod != FillMethod::Radial360 && !fillClockwise) start -= range;
  const float sweep = range * amount;
  // Boundary points: the two ray ends and every corner direction in between.
  std::vector<float> angles{0.0f};
  static const Vector2 kSquare[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Vector2& corner : kSquare) {
    const Vector2 d = corner - centre;
    // Radial90 is centred on a corner, which has no direction from itself.
    if (d.SqrLength() < 1e-8f) continue;
    // The corner's angle from the start, measured in the fill direction and then wrapped into one
    // turn. Radial360 from the bottom, clockwise, at amount 0.25 has start -90 and sweep 90
    // degrees. The lower left corner lies at -135, so a = 45 and it is kept; the lower right one
    // lies at -45, so a = -45, wrapped to 315, and it is dropped. The result is two triangles
    // covering the lower left quarter.
    float a = (std::atan2(d.y, d.x) - start) * sign;
    while (a < 0) a += 2 * kPi;
    while (a >= 2 * kPi) a -= 2 * kPi;
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  // Maps a unit-square point to both position and texture. Angles are thus measured in the square
  // and stretch with the rectangle: 45 degrees from the centre always meets a corner.
  auto vertex = [&](Vector2 n) {
    return DrawVertex{
        {r.x + n.x * r.width, r.y + n.y * r.height}, {uv.x + n.x * uv.width, uv.y + n.y * uv.height}, color};
  };
  std::vector<DrawVertex> vertices;
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    // Drops slivers, such as when a corner almost coincides with an end of the sweep.
    if (angles[i + 1] - angles[i] < 1e-6f) continue;
    vertices.push_back(vertex(centre));
    vertices.push_back(vertex(ExitPoint(centre, start + sign * angles[i])));
    vertices.push_back(vertex(ExitPoint(centre, start + sign * angles[i + 1])));
  }
  context.Triangles(world, vertices, texture);
}

void Image::DrawSliced(DrawContext& context, const Affine2D& world, engine::Rect r, const Sprite& sprite,
                       const Texture* texture) {
  const Vector2 size = sprite.Size();
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // Borders larger than the sprite are clamped to it; borders larger than the rectangle shrink in
  // proportion, so the corners still meet.
  float left = std::min(border.left, size.x), right = std::min(border.right, size.x - left);
  float bottom = std::min(border.bottom, size.y), top = std::min(border.top, size.y - bottom);
  // With borders of 30 and 30 in a width of 40 the factor is 40 / 60, so each becomes 20 wide and
  // the middle column vanishes.
  const float fitX = left + right > r.width ? r.width / (left + right) : 1.0f;
  const float fitY = bottom + top > r.height ? r.height / (bottom + top) : 1.0f;
  const float xs[4] = {r.XMin(), r.XMin() + left * fitX, r.XMax() - right * fitX, r.XMax()};
  const float ys[4] = {r.YMin(), r.YMin() + bottom * fitY, r.YMax() - top * fitY, r.YMax()};
  const engine::Rect uv = sprite.UvRect();
  // Uses the unshrunk borders: a squeezed corner still shows all of its art, only smaller.
  const float us[4] = {uv.XMin(), uv.XMin() + uv.width * left / size.x, uv.XMax() - uv.width * right / size.x,
                       uv.XMax()};
  const float vs[4] = {uv.YMin(), uv.YMin() + uv.height * bottom / size.y, uv.YMax() - uv.height * top / size.y,
                       uv.YMax()};
  const Color color = DrawColor();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
      // Skips empty cells. A border of [L, 0, R, 0] has no height in its top and bottom rows,
      // leaving three quads.
      if (w <= 0.0f || h <= 0.0f) continue;
      context.Quad(world, {xs[col], ys[row], w, h}, texture,
                   {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, color);
    }
  }
}

void to_json(Json& j, const Image::Border& b) { j = Json::array({b.left, b.top, b.right, b.bottom}); }

void from_json(const Json& j, Image::Border& b) {
  if (!j.is_array() || j.size() != 4) throw std::runtime_error("border must be [left, top, right, bottom]");
  float v[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!j[i].is_number()) throw std::runtime_error("border values must be numbers");
    v[i] = j[i].get<float>();
    // Written as a negated comparison so that NaN is rejected too.
    if (!(v[i] >= 0.0f)) throw std::runtime_error("border values must not be negative");
  }
  // Assigned only after all four values pass, so a throw leaves the border as it was.
  b = {v[0], v[1], v[2], v[3]};
}

void Image::Bind(Fields& f) {
  Graphic::Bind(f);
  if (f.IsReading()) {
    std::string path;
    f.Value("sprite", path);
    // An empty or absent path keeps the current sprite.
    if (!path.empty()) SetSprite(std::string_view(path));
  } else {
    // A missing sprite saves its original path, so loading and saving a view does not lose the
    // reference.
    std::string path = missing_.empty() ? Assets::Get().NameOf(sprite_) : missing_;
    f.Value("sprite", path);
  }
  f.Value("imageType", type);  // "type" names the component
  f.Value("fillMethod", fillMethod);
  f.Value("fillOrigin", fillOrigin);
  f.Value("fillClockwise", fillClockwise);
  f.Value("preserveAspect", preserveAspect);
  f.Value("border", border);
  float amount = fillAmount_;
  f.Value("fillAmount", amount);
  // Goes through the setter so that values read from a file are clamped to 0..1.
  if (f.IsReading()) SetFillAmount(amount);
}

}  // namespace engine
