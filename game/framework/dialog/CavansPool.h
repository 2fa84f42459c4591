#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

// The dialog canvases: each dialog is drawn on a canvas of its own, sorted 15 above the one handed out
// before it, so a dialog opened over another is drawn over it. Canvases come from the scene; when they
// run out the pool makes more from its template. Once every canvas is back, the next one sorts at 0.
class CavansPool {
 public:
  static constexpr int CavansOffset = 15;
  static constexpr int ParticleDefaultLayer = 0;

  // `owner` is the object the pool belongs to: returns still pending when it dies are dropped.
  void Init(const engine::Object& owner, std::string cavansTemplate,
            const std::vector<engine::Ref<engine::Canvas>>& cavans, engine::Transform* cavansParent);

  // An idle canvas, active, at the next sorting order; nullptr only when a new one cannot be made.
  engine::Canvas* Spawn();
  // Returns `canvas` to the pool `delay` seconds from now (the wait runs on the root object).
  void DespawnDelay(engine::Canvas* canvas, float delay);
  // Returns `canvas` now; a canvas tagged "SpecialDialog" belongs to another screen and stays out.
  void Despawn(engine::Canvas* canvas);

  int CurrentCavansOrder() const { return currentCavansOrder; }
  int AllCanvasCount() const { return allCanvasCount; }
  int IdleCount() const { return static_cast<int>(canvasStack.size()); }

 private:
  std::vector<engine::Ref<engine::Canvas>> canvasStack;  // idle, the next one handed out at the back
  std::string cavansTemplate;
  engine::Ref<engine::Transform> cavansParent;
  std::shared_ptr<engine::LifeToken> ownerLife;
  int currentCavansOrder = CavansOffset;
  int allCanvasCount = 0;
};
