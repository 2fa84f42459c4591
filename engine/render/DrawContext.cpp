/*
 * Turns shapes from local space into screen pixels and records them in the draw list, with the
 * group alpha multiplied in and the current clip attached.
 */
#include "engine/render/DrawContext.h"

namespace engine {

void DrawContext::Quad(const Affine2D& world, Rect local, const Texture* texture, Rect uv, Color color) const {
  const Affine2D m = toScreen * world;
  const auto at = [&](float x, float y) { return m.Apply(Vector3{x, y, 0}).XY(); };
  const std::array<Vector2, 4> corners{at(local.XMin(), local.YMin()), at(local.XMax(), local.YMin()),
                                       at(local.XMax(), local.YMax()), at(local.XMin(), local.YMax())};
  color.a *= alpha;
  list.AddQuad(texture, corners, uv, color, Clip());
}

// Changes the caller's vertices in place, so they must be filled anew before each call; a second
// pass would transform and fade them twice.
void DrawContext::Triangles(const Affine2D& world, std::span<DrawVertex> vertices, const Texture* texture) const {
  const Affine2D m = toScreen * world;
  for (DrawVertex& v : vertices) {
    v.position = m.Apply(Vector3{v.position.x, v.position.y, 0}).XY();
    v.color.a *= alpha;
  }
  list.AddTriangles(texture, vertices, Clip());
}

}  // namespace engine
