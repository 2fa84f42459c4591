#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Renderable;
class Scene;

// One view of the world: a camera's, or the screen itself for overlay canvases.
struct FrameView {
  const Camera* camera = nullptr;
  Affine2D toScreen;
};

// One renderable in drawing order, with what the objects above it give it.
struct FrameEntry {
  Renderable* renderable = nullptr;
  int view = 0;
  bool hasClip = false;
  Rect clip;  // screen pixels
  float alpha = 1.0f;
  bool raycast = false;      // a UI graphic that catches pointer rays
  bool interactable = true;  // no transparency group above turns interaction off
};

// Everything a frame draws, in order: for each camera by depth, then for the overlay, the sort roots
// (canvases, world renderers) by sorting layer, sorting order and scene order; inside a canvas, its
// graphics in hierarchy order. Pointer rays walk the same list backwards. Building it first fits the
// canvases to the screen and rebuilds pending layouts.
class Frame {
 public:
  void Build(Scene& scene);

  const std::vector<FrameView>& Views() const { return views_; }
  const std::vector<FrameEntry>& Entries() const { return entries_; }
  Color ClearColor() const { return clear_; }

 private:
  std::vector<FrameView> views_;
  std::vector<FrameEntry> entries_;
  Color clear_ = Color::Black();
};

}  // namespace engine
