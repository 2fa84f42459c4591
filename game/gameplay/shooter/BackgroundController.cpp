/*
 * Init builds the backdrop under the scene's background canvas, and GetEarth searches that built
 * object, so Init has to succeed before GetEarth can find anything.
 */
#include "game/gameplay/shooter/BackgroundController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

SKY_REGISTER_COMPONENT(BackgroundController);

void BackgroundController::Bind(engine::Fields& f) { f.Value("template", template_); }

void BackgroundController::Init() {
  engine::Scene& scene = GetObject().GetScene();
  engine::SceneObject* canvas = scene.Find(DefaultCavansName);
  // Without the canvas the method leaves before touching `DefaultParent` or `backgroud`.
  if (!canvas) {
    engine::Log::Errorf("BackgroundController: no scene object named {}", DefaultCavansName);
    return;
  }
  DefaultParent = &canvas->GetTransform();
  backgroud = scene.Instantiate(template_, DefaultParent.Get());
  if (!backgroud) engine::Log::Errorf("BackgroundController: cannot build the backdrop {}", template_);
}

engine::SceneObject* BackgroundController::GetEarth() const {
  // The path starts at the backdrop's root and is searched again, with a log line, on each call.
  engine::Transform* earth = backgroud ? backgroud->GetTransform().Find("hud/earth") : nullptr;
  engine::Log::Infof("==> BG target earth : {}", earth ? "True" : "False");
  return earth ? &earth->GetObject() : nullptr;
}
