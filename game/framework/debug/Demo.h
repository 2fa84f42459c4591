#pragma once

#include "engine/core/Behavior.h"

// The testers' keyboard check of the dialog framework: key A queues an explanation dialog, key B
// opens one at once. It lives only in debug builds; otherwise it removes itself when it starts.
class Demo : public engine::Behavior {
  SKY_COMPONENT(Demo)

 protected:
  void OnStart() override;
  void Update() override;
};
