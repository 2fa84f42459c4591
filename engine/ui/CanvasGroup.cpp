/*
 * Lists the group in UiIndex while it is enabled and binds its settings for view files; the code
 * here applies neither alpha nor blocking itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/UiIndex.h"

namespace engine {

SKY_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::OnEnable() { UiIndex::Add(this); }
void CanvasGroup::OnDisable() { UiIndex::Remove(this); }

void CanvasGroup::Bind(Fields& f) {
  f.Value("alpha", alpha);
  f.Value("interactable", interactable);
  f.Value("blocksRaycasts", blocksRaycasts);
  f.Value("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
