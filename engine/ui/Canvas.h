#pragma once

#include <string>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"

namespace engine {

class Scene;
class UiRect;

// The root of a UI tree. A root canvas covers the whole screen: with a camera it lies on the camera's
// view (its units are world units scaled to fit), without one it is an overlay in screen pixels drawn
// above everything. Canvases draw by sorting layer, then sorting order, then scene order; a canvas
// inside another draws with its parent unless `overrideSorting` is set.
class Canvas : public Behavior {
  SKY_COMPONENT(Canvas)

 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  const std::string& SortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(std::string name);
  int SortingLayerIndex() const { return layerIndex_; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }
  Camera* GetCamera() const { return camera_.Get(); }
  void SetCamera(Camera* camera) { camera_ = camera; }
  // The camera whose view it lies on, or nullptr when it draws as an overlay.
  Camera* ViewCamera() const;
  // True when it is sorted on its own (a root canvas, or one with `overrideSorting`).
  bool IsSortRoot() const;
  bool IsRootCanvas() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor_; }

  // Fits a root canvas to the screen and its camera; cheap when nothing changed.
  void FitToScreen();
  // Fits every root canvas of the scene.
  static void FitAll(Scene& scene);

  void Bind(Fields& f) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayer_ = "Default";
  int layerIndex_ = SortingLayers::Index("Default");
  Ref<Camera> camera_;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
