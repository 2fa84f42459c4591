#pragma once

#include "engine/core/Behavior.h"

namespace engine {

// Clips everything below it (drawing and pointer rays) to its own rectangle.
class RectMask : public Behavior {
  SKY_COMPONENT(RectMask)

 public:
  void Bind(Fields& f) override { (void)f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
