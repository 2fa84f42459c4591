#pragma once

namespace engine {

class Scene;

// Brings the UI up to date before pointer rays and drawing: canvases fitted to the screen, layouts
// rebuilt.
void UpdateCanvases(Scene& scene);

}  // namespace engine
