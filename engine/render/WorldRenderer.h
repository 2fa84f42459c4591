#pragma once

#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/SortingLayers.h"

namespace engine {

// A renderer sorted on its own among canvases and other renderers, by sorting layer, then order:
// world sprites, particles. Outside any canvas it is drawn by every camera; inside a canvas, in that
// canvas's view.
class WorldRenderer : public Renderable {
 public:
  const std::string& SortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(std::string name) {
    sortingLayer_ = std::move(name);
    layerIndex_ = SortingLayers::Index(sortingLayer_);
  }
  int SortingLayerIndex() const { return layerIndex_; }
  int sortingOrder = 0;

  void Bind(Fields& f) override;

 protected:
  // Subclasses that add to these call them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayer_ = "Default";
  int layerIndex_ = SortingLayers::Index("Default");
};

}  // namespace engine
