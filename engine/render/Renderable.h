#pragma once

#include "engine/core/Behavior.h"
#include "engine/render/DrawContext.h"

namespace engine {

// Anything that draws: UI graphics and world renderers. Drawn while active and enabled.
class Renderable : public Behavior {
 public:
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
