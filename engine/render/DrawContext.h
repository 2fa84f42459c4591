#pragma once

#include <span>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Texture;

// Handed to each renderable while a frame is drawn: the current view (world to screen), the alpha of
// the transparency groups above, and the clip of the masks above.
struct DrawContext {
  DrawList& list;
  Affine2D toScreen;
  const Camera* camera = nullptr;  // nullptr: an overlay canvas (world units are screen pixels)
  float alpha = 1.0f;
  bool hasClip = false;
  Rect clip;

  // A rectangle given in the local space of `world`, with texture coordinates `uv`.
  void Quad(const Affine2D& world, Rect local, const Texture* texture, Rect uv, Color color) const;
  // Triangles given in the local space of `world` (positions are rewritten to screen pixels).
  void Triangles(const Affine2D& world, std::span<DrawVertex> vertices, const Texture* texture) const;
  const Rect* Clip() const { return hasClip ? &clip : nullptr; }
};

}  // namespace engine
