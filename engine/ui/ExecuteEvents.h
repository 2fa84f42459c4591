#pragma once

#include <functional>

#include "engine/core/Behavior.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Sends events to the handlers of scene objects.
class ExecuteEvents {
 public:
  // True when a component of `object` takes events of type H of this kind.
  template <class H>
  static bool Handles(const SceneObject& object, PointerEventKind kind) {
    for (const auto& c : object.Components()) {
      if (Accepts<H>(c.get(), kind)) return true;
    }
    return false;
  }

  // Calls `fn` on every handler H of `object`; answers whether there was one.
  template <class H>
  static bool Execute(SceneObject* object, PointerEventKind kind, const std::function<void(H&)>& fn) {
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->Components()) {
      if (Accepts<H>(c.get(), kind)) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
      // A handler may destroy or disable the others.
      Component* c = ref.Get();
      if (!c || !Accepts<H>(c, kind)) continue;
      fn(*dynamic_cast<H*>(c));
    }
    return !handlers.empty();
  }

  // The first object from `start` up through its parents with a handler H.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* start, PointerEventKind kind) {
    if (!start || !start->IsAlive()) return nullptr;
    for (Transform* t = &start->GetTransform(); t; t = t->Parent()) {
      if (t->GetObject().ActiveInHierarchy() && Handles<H>(t->GetObject(), kind)) return &t->GetObject();
    }
    return nullptr;
  }

  // Sends to the first object up the hierarchy with a handler; answers that object.
  template <class H>
  static SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventKind kind, const std::function<void(H&)>& fn) {
    SceneObject* target = GetEventHandler<H>(start, kind);
    if (target) Execute<H>(target, kind, fn);
    return target;
  }

 private:
  template <class H>
  static bool Accepts(Component* c, PointerEventKind kind) {
    auto* h = dynamic_cast<H*>(c);
    if (!h || !h->WantsEvent(kind)) return false;
    if (auto* b = dynamic_cast<Behavior*>(c)) return b->IsActiveAndEnabled();
    return true;
  }
};

}  // namespace engine
