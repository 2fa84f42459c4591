#pragma once

#include "engine/core/EngineService.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"

namespace engine {

// A drawing backend, plugged into the frame as a service: at step 10 it builds the frame's draw list
// from the scene and plays it. Backends: the SDL window, the offscreen software renderer (PNG
// screenshots, tests) and the null renderer.
class Renderer : public EngineService {
 public:
  // Draws at every frame's render step unless switched off (screenshots draw once, on demand).
  void SetDrawEveryFrame(bool on) { everyFrame_ = on; }
  void Render() override {
    if (everyFrame_) DrawFrame();
  }
  // Builds and draws the current frame now.
  void DrawFrame();
  const Frame& LastFrame() const { return frame_; }
  const DrawList& LastDrawList() const { return list_; }

 protected:
  // Plays the draw list.
  virtual void Submit(const DrawList& list, Color clear) = 0;

 private:
  Frame frame_;
  DrawList list_;
  bool everyFrame_ = true;
};

// Draws nothing: for headless runs that need no pictures.
class NullRenderer : public Renderer {
 public:
  NullRenderer() { SetDrawEveryFrame(false); }

 protected:
  void Submit(const DrawList& list, Color clear) override { (void)list, (void)clear; }
};

}  // namespace engine
