#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;

// A vertex in screen pixels (origin at the lower left, y up) with texture coordinates (v up).
struct DrawVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

// One drawing step: a textured (or plain) quad, or a list of triangles, optionally clipped.
struct DrawCommand {
  const Texture* texture = nullptr;  // nullptr: plain colour
  bool hasClip = false;
  Rect clip;  // screen pixels
  bool isQuad = true;
  std::array<Vector2, 4> corners{};  // lower left, lower right, upper right, upper left
  Rect uv{0, 0, 1, 1};
  Color color;
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;  // triangles: a multiple of 3
};

// What one frame draws, in order; filled by the scene's renderables and played by a backend.
class DrawList {
 public:
  void Clear() {
    commands_.clear();
    vertices_.clear();
  }
  void AddQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color color, const Rect* clip);
  void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices, const Rect* clip);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
};

}  // namespace engine
