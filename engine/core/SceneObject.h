#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class UiIndex;

// Data another part of the engine keeps for each object (the UI index keeps its lists here), owned by
// the object, so that looking it up costs no search.
struct ObjectSideData {
  virtual ~ObjectSideData() = default;
  // Asks for the memory the data points to to be brought into cache (see SceneObject::Prefetch).
  virtual void Prefetch() const {}
};

// An object of the scene: a name, a tag, an active flag, a transform and its components. Objects are
// made by the scene (`Scene::CreateObject`, scene files, view templates) and owned by it.
class SceneObject final : public Object {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating runs the pending creation and enable callbacks of the subtree; deactivating runs
  // `OnDisable` on it and stops its coroutines.
  void SetActive(bool active);

  // Adds a component. On a live, active object its `OnCreate` and `OnEnable` run before this returns.
  // A `Transform` subclass (such as `UiRect`) replaces the object's transform.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AddComponent(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  // The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Searches this object and its descendants depth first (inactive ones only when asked).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
      if (T* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Searches this object and its ancestors (inactive ones only when asked).
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
      const SceneObject& o = t->GetObject();
      if (!includeInactive && !o.activeInHierarchy_) continue;
      if (T* found = o.GetComponent<T>()) return found;
    }
    return nullptr;
  }
  Component* GetComponentByTypeName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Changes whenever a component is added or removed (never 0), for code that keeps what it found.
  uint32_t ComponentsVersion() const { return componentsVersion_; }

  // Cache warming for code about to activate many objects spread over the heap (object pools). Each
  // stage asks the processor for one more link of the object's memory and reads only what the stage
  // before brought in, so a caller runs the stages on objects further ahead first, a call apart.
  enum class Warm { Self, Parts, Components };
  void Prefetch(Warm stage) const;

  // True for the scene's hidden roots, which hold the visible root objects.
  bool IsSceneRoot() const { return sceneRoot_; }
  // True once the object lives in the scene (not while a file is still being built).
  bool IsLive() const { return live_; }
  bool IsKeptAcrossLoads() const { return kept_; }

 private:
  friend class Scene;
  friend class Transform;
  friend class SceneBuilder;
  friend class UiIndex;

  SceneObject(Scene& scene, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_->Children()) child->GetObject().CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_;
  std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
  uint32_t componentsVersion_ = 1;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool live_ = false;
  bool sceneRoot_ = false;
  bool kept_ = false;
  bool destroying_ = false;
  size_t slot_ = 0;  // index in the scene's object list
  std::unique_ptr<ObjectSideData> sideData_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
