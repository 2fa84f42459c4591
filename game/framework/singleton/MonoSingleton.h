#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "game/framework/singleton/SingletonRegistry.h"

// Base of the scene objects that the designers place once (level manager, backdrop, welcome screen,
// ...). `Instance()` is the object of the class created last; there is no check for an earlier one.
// Derived classes put their creation work in `OnInstanceCreate`, which runs right after the instance
// is set.
template <class T>
class MonoSingleton : public engine::Behavior {
 public:
  // Null before the first object is created and once the last one is destroyed.
  static T* Instance() { return instance_.Get(); }

 protected:
  MonoSingleton() = default;

  void OnCreate() final {
    instance_ = static_cast<T*>(this);
    SingletonRegistry::Add(&ResetInstance);
    OnInstanceCreate();
  }
  virtual void OnInstanceCreate() {}

 private:
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<T> instance_;
};
