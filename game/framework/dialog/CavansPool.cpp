/*
 * Hands out dialog canvases and takes them back through one idle list. Init fills the list, Spawn
 * pops a canvas from it and sorts that canvas above the previous one, and Despawn, at once or by
 * way of DespawnDelay, puts it back. Comparing the canvases counted with those idle decides when
 * the sorting order starts over at 0.
 */
#include "game/framework/dialog/CavansPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "game/framework/GameController.h"

void CavansPool::Init(const engine::Object& owner, std::string templatePath,
                      const std::vector<engine::Ref<engine::Canvas>>& cavans, engine::Transform* parent) {
  ownerLife = owner.Life();
  cavansTemplate = std::move(templatePath);
  cavansParent = parent;
  canvasStack.clear();
  for (const auto& canvas : cavans) {
    if (!canvas) continue;
    canvas->GetObject().SetActive(false);
    canvasStack.push_back(canvas);
  }
  allCanvasCount = static_cast<int>(canvasStack.size());
}

engine::Canvas* CavansPool::Spawn() {
  if (canvasStack.empty()) {
    engine::Log::Info("dialog cavans 不够用");
    engine::Scene& scene = engine::Engine::Current().GetScene();
    engine::SceneObject* made = scene.Instantiate(cavansTemplate, cavansParent.Get());
    engine::Canvas* canvas = made ? made->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
      engine::Log::Errorf("dialog canvas template \"{}\" gives no canvas", cavansTemplate);
      if (made) scene.Destroy(made);
      return nullptr;
    }
    if (GameController* root = GameController::Instance()) canvas->SetCamera(root->gameCamera.Get());
    canvas->SetSortingLayerName("Dialog");
    canvasStack.emplace_back(canvas);
    ++allCanvasCount;
  }
  engine::Canvas* canvas = canvasStack.back().Get();
  canvasStack.pop_back();
  if (!canvas) {  // destroyed behind the pool's back: no longer one of ours
    --allCanvasCount;
    // Each retry has popped one entry, so this ends at a live canvas or at the empty list, where
    // the template takes over.
    return Spawn();
  }
  canvas->SetSortingOrder(currentCavansOrder);
  // From the starting order of 15, three dialogs get 15, 30 and 45.
  currentCavansOrder += CavansOffset;
  canvas->GetObject().SetActive(true);
  return canvas;
}

void CavansPool::DespawnDelay(engine::Canvas* canvas, float delay) {
  if (!canvas) return;
  engine::Engine& engine = engine::Engine::Current();
  const engine::Object* host = GameController::Instance();
  if (!host) host = &engine.GetScheduler().GlobalHost();
  // The captured life token outlives the owner, so the callback can test it before touching
  // `this`, which may be gone by then.
  engine.GetScheduler().Delay(*host, delay, [this, life = ownerLife, ref = engine::Ref<engine::Canvas>(canvas)] {
    if (life && life->alive) Despawn(ref.Get());
  });
}

void CavansPool::Despawn(engine::Canvas* canvas) {
  if (!canvas) return;
  // A canvas returned twice must not enter the list twice, or two dialogs would share it and the
  // idle count would be wrong.
  const bool idle = std::any_of(canvasStack.begin(), canvasStack.end(), [&](const auto& c) { return c == canvas; });
  if (!canvas->GetObject().CompareTag("SpecialDialog") && !idle) {
    canvas->GetObject().SetActive(false);
    canvasStack.emplace_back(canvas);
  }
  if (allCanvasCount == static_cast<int>(canvasStack.size())) currentCavansOrder = 0;
}
