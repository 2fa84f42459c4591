/*
 * Lists a renderer in UiIndex while it is enabled, and binds its sorting fields.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/Fields.h"
#include "engine/ui/UiIndex.h"

namespace engine {

void WorldRenderer::OnEnable() { UiIndex::Add(this); }
void WorldRenderer::OnDisable() { UiIndex::Remove(this); }

void WorldRenderer::Bind(Fields& f) {
  std::string layer = sortingLayer_;
  f.Value("sortingLayer", layer);
  // Goes through the setter so that the cached layer index follows the name.
  if (f.IsReading() && layer != sortingLayer_) SetSortingLayerName(layer);
  f.Value("sortingOrder", sortingOrder);
}

}  // namespace engine
