/*
 * Fits canvases before rebuilding layouts, so the rebuild sees current canvas sizes.
 */
#include "engine/ui/CanvasUpdate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void UpdateCanvases(Scene& scene) {
  Canvas::FitAll(scene);
  LayoutRebuilder::RebuildAll();
}

}  // namespace engine
