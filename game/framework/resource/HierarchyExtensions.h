#pragma once

namespace engine {
class Transform;
}

class HierarchyExtensions {
 public:
  // Destroys every child object of `parent`. The children are collected first, so that the
  // destruction never disturbs the walk; list views clear their rows with it before refilling.
  static void DestroyChild(engine::Transform& parent);
};
