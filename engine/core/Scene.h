#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class Behavior;
class Component;
class Engine;
class SceneObject;
class Transform;

// The world: every live object, the lifecycle rules, scene files and view templates.
//
// Ownership: the scene owns all objects. `Destroy` runs the callbacks and kills the object at once
// (handles read null); its memory is freed at the end of the frame, so raw pointers obtained earlier
// in the same call stay valid until then.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }

  // A new, active, live object under `parent` (nullptr: a root).
  SceneObject* CreateObject(std::string_view name, Transform* parent = nullptr);

  // Loads a scene file (resource path, such as "Scenes/Main"), replacing every object not kept across
  // loads. On a malformed file nothing is changed, an error is logged and false is answered.
  bool LoadScene(std::string_view path);
  bool LoadSceneJson(const Json& document, std::string_view label);

  // Instantiates a view template (resource path such as "Prefabs/Dialogs/ShopDlg") under `parent`.
  // `OnCreate` and `OnEnable` of its active objects run before this returns, `OnStart` before their
  // first `Update`. nullptr (and one error line) when the file is missing or malformed.
  SceneObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
  SceneObject* InstantiateJson(const Json& node, std::string_view label, Transform* parent = nullptr);
  // Clones a live object and its subtree; references inside the subtree point at the clones.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

  // Finds an active object by name, or any object by a path "Root/Child" from a root object.
  SceneObject* Find(std::string_view nameOrPath) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  std::vector<SceneObject*> RootObjects() const;
  // Every object's subtree in scene order (roots, then kept roots); inactive ones included.
  void ForEachObject(const std::function<void(SceneObject&)>& fn) const;

  // Destroys an object (after `delay` seconds of engine time: it stays alive, updating and drawn until
  // then, even when deactivated), or a single component.
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  void DontDestroyOnLoad(SceneObject* object);

  size_t ObjectCount() const { return objects_.size(); }
  size_t BehaviorUpdateCount() const { return updates_.size() - updateHoles_; }

  // Frame steps, called by the engine in its fixed order.
  void RunPendingStarts();
  void RunUpdates();
  void RunDelayedDestroys(double now);
  void FreeDead();
  void BroadcastAppPause(bool paused);
  void BroadcastAppFocus(bool focused);
  // Quitting: `OnAppQuit` on every created behaviour, then `DestroyAll`.
  void BroadcastAppQuit();
  void DestroyAll();

  // Internal hooks used by the object model.
  SceneObject& HiddenRoot(bool kept) const { return kept ? *keptRoot_ : *root_; }
  void OnParentChanged(SceneObject& object);
  void OnSiblingOrderChanged(SceneObject& object) { (void)object; }
  void OnComponentAdded(SceneObject& object, Component& component);
  void OnBehaviorEnabledChanged(Behavior& behavior);
  void RefreshActive(SceneObject& object);
  // Takes a component that left its object (replaced transform); it dies now and is freed later.
  void RetireComponent(std::unique_ptr<Component> component);

  // Cached, parsed view templates by resource path (nullptr when missing or malformed).
  std::shared_ptr<const Json> LoadTemplate(std::string_view path);

 private:
  friend class SceneBuilder;

  SceneObject* NewObject(std::string name);
  void SyncBehavior(Behavior& behavior);
  void UpdateActiveFlags(const std::vector<SceneObject*>& subtreeInPreOrder, std::vector<SceneObject*>& changed);
  void RunActivationCallbacks(const std::vector<SceneObject*>& changed);
  void DiscardBuilt();
  SceneObject* BuildAndGoLive(const Json& node, std::string label, const std::vector<const Object*>* externals,
                              Transform* parent);
  void Bury(const std::vector<SceneObject*>& objects);
  void ForEachBehavior(const std::function<void(Behavior&)>& fn);
  void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
  void DestroyNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void AddToUpdates(Behavior& behavior);
  void RemoveFromUpdates(Behavior& behavior);
  // Puts freshly built (not yet live) subtrees under `parent` and runs their lifecycle.
  void GoLive(const std::vector<SceneObject*>& roots, Transform& parent);
  template <class Fn>
  void Call(Behavior& behavior, const char* what, Fn&& fn);

  // A list of objects borrowed for one subtree walk; the callbacks it leads to may walk again, so each
  // nesting depth has a list of its own. Objects are switched on and off all the time (pools), and
  // this spares those walks their allocations.
  class ScratchList {
   public:
    explicit ScratchList(Scene& scene);
    ~ScratchList();
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<SceneObject*>& operator*() { return list_; }

   private:
    Scene& scene_;
    std::vector<SceneObject*>& list_;
  };

  Engine& engine_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  // Hidden holders: the scene's roots, the roots kept across loads, and subtrees still being built.
  std::unique_ptr<SceneObject> rootHolder_, keptHolder_, buildHolder_;
  SceneObject* root_ = nullptr;
  SceneObject* keptRoot_ = nullptr;
  SceneObject* buildRoot_ = nullptr;
  std::vector<Behavior*> updates_;
  size_t updateHoles_ = 0;
  std::vector<Ref<Behavior>> pendingStarts_;
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::unordered_map<std::string, std::shared_ptr<const Json>> templates_;
  bool quitting_ = false;
  std::deque<std::vector<SceneObject*>> scratch_;  // a deque: borrowed lists stay where they are
  size_t scratchInUse_ = 0;
};

}  // namespace engine
