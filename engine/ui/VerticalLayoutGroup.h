#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  SKY_COMPONENT(VerticalLayoutGroup)

 public:
  bool IsVertical() const override { return true; }
};

}  // namespace engine
