#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

SKY_REGISTER_COMPONENT(RectMask);

}  // namespace engine
