#include "engine/render/WorldRenderer.h"

#include "engine/core/Fields.h"

namespace engine {

void WorldRenderer::Bind(Fields& f) {
  std::string layer = sortingLayer_;
  f.Value("sortingLayer", layer);
  if (f.IsReading() && layer != sortingLayer_) SetSortingLayerName(layer);
  f.Value("sortingOrder", sortingOrder);
}

}  // namespace engine
