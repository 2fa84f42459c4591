#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behavior.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/framework/singleton/SingletonRegistry.h"

// A dialog that lives outside the dialog stack (the authorization notice). Its view template's resource
// path is the dialog class's registered name; the first `Instance()` builds it, hidden, on the canvas
// `CanvasName()`, `LayerOrder()` places from the top of that canvas's children, and keeps it across
// scene loads.
template <class T>
class SingletonDialog : public engine::Behavior {
 public:
  static constexpr std::string_view DefaultCavansName = "DialogCanvas";

  // Null (with an error line) when the canvas or the view template is missing.
  static T* Instance() {
    if (T* existing = instance_.Get()) return existing;
    engine::Scene& scene = engine::Engine::Current().GetScene();
    engine::SceneObject* canvas = scene.Find(DefaultCavansName);
    if (!canvas) {
      engine::Log::Errorf("SingletonDialog {}: no \"{}\" in the scene", T::kTypeName, DefaultCavansName);
      return nullptr;
    }
    engine::SceneObject* object = scene.Instantiate(T::kTypeName, &canvas->GetTransform());
    if (!object) return nullptr;
    object->SetActive(false);
    T* dialog = object->GetComponent<T>();
    if (!dialog) {
      engine::Log::Errorf("SingletonDialog: the view \"{}\" has no {} component", T::kTypeName, T::kTypeName);
      scene.Destroy(object);
      return nullptr;
    }
    engine::Transform* parent = &canvas->GetTransform();
    if (const std::string name = dialog->CanvasName(); name != DefaultCavansName) {
      if (engine::SceneObject* other = scene.Find(name)) {
        object->GetTransform().SetParent(&other->GetTransform(), false);
        parent = &other->GetTransform();
      } else {
        engine::Log::Errorf("SingletonDialog {}: no canvas \"{}\"; it stays on \"{}\"", T::kTypeName, name,
                            DefaultCavansName);
      }
    }
    if (const int index = parent->ChildCount() - dialog->LayerOrder(); index >= 0) {
      object->GetTransform().SetSiblingIndex(index);
    }
    // Only a root survives a scene load: keep the canvas the dialog sits on.
    engine::SceneObject& root = parent->Root()->GetObject();
    if (!root.IsKeptAcrossLoads()) scene.DontDestroyOnLoad(&root);
    instance_ = dialog;
    SingletonRegistry::Add(&ResetInstance);
    return dialog;
  }

  virtual void Show() { GetObject().SetActive(true); }
  // The dialog's place counted from the top of its canvas's children (4: three siblings stay above it).
  virtual int LayerOrder() const { return 4; }
  virtual std::string CanvasName() const { return std::string(DefaultCavansName); }

 protected:
  SingletonDialog() = default;

 private:
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<T> instance_;
};
