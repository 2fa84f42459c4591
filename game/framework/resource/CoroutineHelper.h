#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"

// The scene object on which plain objects (managers without a view) start their timed sequences, for
// example `CoroutineHelper::Instance()->StartCoroutine(...)`. Empty until `InstanceManage` starts.
class CoroutineHelper : public engine::Behavior {
  SKY_COMPONENT(CoroutineHelper)

 public:
  static CoroutineHelper* Instance() { return instance_.Get(); }
  static void SetInstance(CoroutineHelper* helper);

 private:
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<CoroutineHelper> instance_;
};
