/*
 * Registers the component; its header only picks the row direction.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

SKY_REGISTER_COMPONENT(HorizontalLayoutGroup);

}  // namespace engine
