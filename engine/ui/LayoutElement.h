#pragma once

#include "engine/core/Behavior.h"

namespace engine {

// Overrides the sizes a layout group reads from a child (negative: not set); `ignoreLayout` takes it
// out of the group.
class LayoutElement : public Behavior {
  SKY_COMPONENT(LayoutElement)

 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  void Bind(Fields& f) override;
};

}  // namespace engine
