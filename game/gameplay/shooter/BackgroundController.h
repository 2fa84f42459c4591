#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/singleton/MonoSingleton.h"

// Builds the battle backdrop from its view file under the scene's background canvas and hands out the
// planet inside it, whose height is the line the monsters must not reach.
class BackgroundController : public MonoSingleton<BackgroundController> {
  SKY_COMPONENT(BackgroundController)

 public:
  static constexpr const char* DefaultCavansName = "BackgroundCanvas";

  engine::Ref<engine::Transform> DefaultParent;
  // The backdrop's view file.
  std::string template_;
  engine::Ref<engine::SceneObject> backgroud;

  // Finds the background canvas and builds the backdrop under it.
  void Init();
  // The object "hud/earth" of the built backdrop; null (logged) without it.
  engine::SceneObject* GetEarth() const;

  void Bind(engine::Fields& f) override;
};
