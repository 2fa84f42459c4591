#pragma once

#include "engine/ui/Material.h"
#include "game/framework/singleton/MonoSingleton.h"

// Materials shared by the views, set in the scene: `uiGrayMaterial` greys out locked buttons.
class StaticResourceManager : public MonoSingleton<StaticResourceManager> {
  SKY_COMPONENT(StaticResourceManager)

 public:
  engine::MaterialRef uiGrayMaterial;

  void Bind(engine::Fields& f) override;
};
