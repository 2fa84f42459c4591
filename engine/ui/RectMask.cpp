/*
 * Keeps the mask listed in UiIndex from OnEnable until OnDisable.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiIndex.h"

namespace engine {

SKY_REGISTER_COMPONENT(RectMask);

void RectMask::OnEnable() { UiIndex::Add(this); }
void RectMask::OnDisable() { UiIndex::Remove(this); }

}  // namespace engine
