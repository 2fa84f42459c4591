/*
 * Draws a filled box, four border strips over it and then the last part of the name, each step
 * covering the one before.
 */
#include "engine/ui/Placeholder.h"

#include <algorithm>

#include "engine/render/Assets.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/TextLayout.h"

namespace engine {

void DrawPlaceholder(DrawContext& context, const Affine2D& world, Rect r, std::string_view name) {
  const Color fill = Color::FromBytes(60, 0, 60, 200);
  const Color frame = Color::FromBytes(255, 0, 255);
  context.Quad(world, r, nullptr, {0, 0, 1, 1}, fill);
  // The border is 5% of the shorter side, held between 1 and 4: a 200 by 40 box gets 2.
  const float t = std::clamp(std::min(r.width, r.height) * 0.05f, 1.0f, 4.0f);
  context.Quad(world, {r.x, r.y, r.width, t}, nullptr, {0, 0, 1, 1}, frame);
  context.Quad(world, {r.x, r.YMax() - t, r.width, t}, nullptr, {0, 0, 1, 1}, frame);
  context.Quad(world, {r.x, r.y, t, r.height}, nullptr, {0, 0, 1, 1}, frame);
  context.Quad(world, {r.XMax() - t, r.y, t, r.height}, nullptr, {0, 0, 1, 1}, frame);
  // A fifth of the height, from 8 to 20: height 60 gives 12.
  const int size = static_cast<int>(std::clamp(r.height * 0.2f, 8.0f, 20.0f));
  Font* font = Assets::Get().Fonts().Get("", size);
  // Without a font the framed box still shows, only unnamed.
  if (!font) return;
  // Only the last part of the path fits in small boxes.
  const size_t slash = name.rfind('/');
  TextLayout layout;
  // "ui/icons/gold" shows as "gold", and a name without a slash is used whole. The max keeps the
  // layout width positive in very narrow boxes.
  layout.Build(*font, slash == std::string_view::npos ? name : name.substr(slash + 1),
               {false, true, std::max(r.width - 2 * t, 1.0f), 1.0f});
  layout.Draw(context, world, {r.x + t, r.y + t, r.width - 2 * t, r.height - 2 * t}, *font, Color::White(),
              TextAnchor::MiddleCenter, true);
}

}  // namespace engine
