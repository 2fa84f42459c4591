#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/singleton/SingletonRegistry.h"

// Base of the root scene objects of which one serves the whole run (the pools, sound, vibration): the
// first one created becomes `Instance()` and survives scene loads; one created while it lives destroys
// its own object at once. Derived classes put their creation work in `OnInstanceCreate`.
template <class T>
class KeptMonoSingleton : public engine::Behavior {
 public:
  // Null before the first object is created and once it is destroyed.
  static T* Instance() { return instance_.Get(); }

 protected:
  KeptMonoSingleton() = default;

  void OnCreate() final {
    engine::Scene& scene = GetObject().GetScene();
    if (T* other = instance_.Get(); other && other != this) {
      scene.Destroy(&GetObject());
      return;
    }
    instance_ = static_cast<T*>(this);
    SingletonRegistry::Add(&ResetInstance);
    scene.DontDestroyOnLoad(&GetObject());
    OnInstanceCreate();
  }
  virtual void OnInstanceCreate() {}

 private:
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<T> instance_;
};
