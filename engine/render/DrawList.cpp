/*
 * Records quads and triangles as commands in call order, with the vertices of all triangle
 * commands packed into one shared array that each command addresses by offset and count.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color,
                       const Rect* clip) {
  // Fully transparent quads leave no command.
  if (color.a <= 0.0f) return;
  DrawCommand& c = commands_.emplace_back();
  c.texture = texture;
  c.corners = corners;
  c.uv = uv;
  c.color = color;
  if (clip) {
    c.hasClip = true;
    c.clip = *clip;
  }
}

void DrawList::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, const Rect* clip) {
  if (vertices.size() < 3) return;
  DrawCommand& c = commands_.emplace_back();
  c.texture = texture;
  c.isQuad = false;
  c.firstVertex = static_cast<uint32_t>(vertices_.size());
  // Drops a trailing incomplete triangle: 7 vertices become 6.
  c.vertexCount = static_cast<uint32_t>(vertices.size() / 3 * 3);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + c.vertexCount);
  if (clip) {
    c.hasClip = true;
    c.clip = *clip;
  }
}

}  // namespace engine
