/*
 * Empties a transform by first copying its children into references, then destroying those still
 * alive.
 */
#include "game/framework/resource/HierarchyExtensions.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void HierarchyExtensions::DestroyChild(engine::Transform& parent) {
  // References rather than raw pointers, so an entry whose object is already destroyed tests false
  // below.
  std::vector<engine::Ref<engine::SceneObject>> children;
  children.reserve(parent.Children().size());
  for (engine::Transform* child : parent.Children()) children.emplace_back(&child->GetObject());
  engine::Scene& scene = parent.GetObject().GetScene();
  // A child's OnDestroy may already have destroyed a sibling.
  for (const auto& child : children) {
    if (child) scene.Destroy(child.Get());
  }
}
