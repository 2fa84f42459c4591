#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Fields& f) {
  f.Value("alpha", alpha);
  f.Value("interactable", interactable);
  f.Value("blocksRaycasts", blocksRaycasts);
  f.Value("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
