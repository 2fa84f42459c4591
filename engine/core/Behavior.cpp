/*
 * Links a behaviour to the two parts of the engine that act on it. The enabled flag is kept here
 * and its changes are passed to the scene, while coroutines and named calls go to the current
 * engine's scheduler with the behaviour itself as their owner. An engine must therefore be running
 * whenever a timer or coroutine method is called.
 */
#include "engine/core/Behavior.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

Behavior::~Behavior() = default;

void Behavior::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneObject& object = GetObject();
  // The flag is already stored, so the scene sees the new value. With an object that isn't live,
  // or a dead behaviour, only the flag changes.
  if (object.IsLive() && IsAlive()) object.GetScene().OnBehaviorEnabledChanged(*this);
}

bool Behavior::IsActiveAndEnabled() const { return enabled_ && GetObject().ActiveInHierarchy(); }

void Behavior::StartCoroutine(Coroutine coroutine) {
  // On refusal the by-value coroutine is destroyed on return; as it starts suspended, none of its
  // body has run.
  if (!IsActiveAndEnabled()) {
    Log::Warningf("coroutine not started: {} on '{}' is inactive", TypeName(), Name());
    return;
  }
  Engine::Current().GetScheduler().StartCoroutine(*this, std::move(coroutine));
}

void Behavior::StopAllCoroutines() { Engine::Current().GetScheduler().StopCoroutines(*this); }

void Behavior::Invoke(std::string name, float seconds, std::function<void()> fn) {
  Engine::Current().GetScheduler().Delay(*this, std::move(name), seconds, std::move(fn));
}

void Behavior::InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> fn) {
  Engine::Current().GetScheduler().Repeat(*this, std::move(name), seconds, interval, std::move(fn));
}

void Behavior::CancelInvoke(std::string_view name) { Engine::Current().GetScheduler().Cancel(*this, name); }

void Behavior::CancelInvoke() { Engine::Current().GetScheduler().CancelAll(*this); }

bool Behavior::IsInvoking(std::string_view name) const {
  return Engine::Current().GetScheduler().IsPending(*this, name);
}

}  // namespace engine
