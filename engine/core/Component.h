#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Fields;
class Behavior;
class SceneObject;
class Transform;

// Declares a component's registry name inside its class body.
#define SKY_COMPONENT(Type)                                   \
 public:                                                      \
  static constexpr const char* kTypeName = #Type;             \
  const char* TypeName() const override { return kTypeName; } \
                                                              \
 private:

// A piece of a scene object: data, an engine widget or a game behaviour. Components are owned by their
// object; they list their file settings and references once, in `Bind`.
class Component : public Object {
 public:
  ~Component() override = default;

  SceneObject& GetObject() const { return *object_; }
  // Kept by the owning object (also when a rectangle replaces its transform), so that the hot paths
  // reach the transform without a stop at the object.
  Transform& GetTransform() const { return *transform_; }
  // Name of the owning object.
  const std::string& Name() const;

  // The name the component registry and view files know this type by.
  virtual const char* TypeName() const = 0;
  // Lists the settings, references, events and file-callable methods (read, written or searched).
  virtual void Bind(Fields& fields);
  // This component as a behaviour, or nullptr: the scene asks it of every component it activates.
  virtual Behavior* AsBehavior() { return nullptr; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class Scene;
  SceneObject* object_ = nullptr;
  Transform* transform_ = nullptr;
};

}  // namespace engine
