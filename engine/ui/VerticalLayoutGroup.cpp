/*
 * Registers the column layout as a component; its behaviour lives in the class definition and
 * LayoutGroup.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

SKY_REGISTER_COMPONENT(VerticalLayoutGroup);

}  // namespace engine
