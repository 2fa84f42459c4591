#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  SKY_COMPONENT(HorizontalLayoutGroup)

 public:
  bool IsVertical() const override { return false; }
};

}  // namespace engine
