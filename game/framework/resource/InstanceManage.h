#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "game/framework/resource/CoroutineHelper.h"

// Publishes the scene's coroutine host when it starts.
class InstanceManage : public engine::Behavior {
  SKY_COMPONENT(InstanceManage)

 public:
  engine::Ref<::CoroutineHelper> CoroutineHelper;

  void Bind(engine::Fields& f) override;

 protected:
  void OnStart() override;
};
