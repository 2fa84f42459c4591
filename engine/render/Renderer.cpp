/*
 * Rebuilds the frame from the current scene, records its entries in order into an emptied draw
 * list, each with its view's transform, clip and alpha, then hands the list to the backend's
 * Submit.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderable.h"

namespace engine {

void Renderer::DrawFrame() {
  frame_.Build(Engine::Current().GetScene());
  list_.Clear();
  const auto& views = frame_.Views();
  for (const FrameEntry& entry : frame_.Entries()) {
    const FrameView& view = views[static_cast<size_t>(entry.view)];
    DrawContext context{list_, view.toScreen, view.camera, entry.alpha, entry.hasClip, entry.clip};
    entry.renderable->Draw(context);
  }
  Submit(list_, frame_.ClearColor());
}

}  // namespace engine
