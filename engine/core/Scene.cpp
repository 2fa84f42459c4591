/*
 * Owns the scene's objects and runs their lifecycle. Objects from files, templates and clones are
 * built under an inactive holder, then moved as a whole under the scene root, the kept root or a
 * given parent, and their callbacks start after that. SyncBehavior decides which callbacks a
 * behaviour is due, RunPendingStarts and RunUpdates drive it frame by frame, and DestroyNow ends
 * it. Destroyed things are marked dead at once but stay allocated until FreeDead, which the raw
 * pointers held across callbacks here depend on.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Behavior.h"
#include "engine/core/Engine.h"
#include "engine/core/Holes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

// Turns an exception from a callback into a log line, so one failing behaviour does not stop the
// others. Callers set their state flags before calling, so a callback that throws still counts as
// delivered.
template <class Fn>
void Scene::Call(Behavior& behavior, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Errorf("{}.{} on '{}' failed: {}", behavior.TypeName(), what, behavior.Name(), e.what());
  } catch (...) {
    Log::Errorf("{}.{} on '{}' failed with an unknown exception", behavior.TypeName(), what, behavior.Name());
  }
}

Scene::Scene(Engine& engine) : engine_(engine) {
  // Holders are not in objects_, and sceneRoot_ makes the destroy functions ignore them. The build
  // holder is neither live nor active, which keeps callbacks away from everything beneath it.
  auto makeHolder = [this](const char* name, bool live, bool kept) {
    auto holder = std::unique_ptr<SceneObject>(new SceneObject(*this, name));
    holder->sceneRoot_ = true;
    holder->live_ = live;
    holder->activeInHierarchy_ = live;
    holder->kept_ = kept;
    return holder;
  };
  rootHolder_ = makeHolder("__scene", true, false);
  keptHolder_ = makeHolder("__kept", true, true);
  buildHolder_ = makeHolder("__build", false, false);
  root_ = rootHolder_.get();
  keptRoot_ = keptHolder_.get();
  buildRoot_ = buildHolder_.get();
}

Scene::~Scene() {
  // Objects are torn down without callbacks here; `Engine::Quit` runs them first.
  pendingStarts_.clear();
  updates_.clear();
  deadComponents_.clear();
  deadObjects_.clear();
  objects_.clear();
}

SceneObject* Scene::NewObject(std::string name) {
  auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
  SceneObject* raw = object.get();
  // The object remembers its index so that Bury can take it out without a search.
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  return raw;
}

SceneObject* Scene::CreateObject(std::string_view name, Transform* parent) {
  SceneObject* object = NewObject(std::string(name));
  // A null parent means the scene root. The kept and live flags come from the parent, so an object
  // created under the build holder gets no callbacks yet.
  Transform& under = parent ? *parent : root_->GetTransform();
  object->kept_ = under.GetObject().kept_;
  object->live_ = under.GetObject().live_;
  object->GetTransform().AttachTo(&under, under.ChildCount());
  if (object->live_) RefreshActive(*object);
  return object;
}

// ---- files -------------------------------------------------------------------------------------

std::shared_ptr<const Json> Scene::LoadTemplate(std::string_view path) {
  // Parsed templates are cached by path. Failures are not, so a later call reads the file again.
  if (auto it = templates_.find(std::string(path)); it != templates_.end()) return it->second;
  auto text = engine_.GetResources().LoadText(path, {".json"});
  if (!text) return nullptr;
  // With exceptions switched off, malformed text yields a discarded value instead of a throw.
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Errorf("{}: malformed JSON", path);
    return nullptr;
  }
  auto doc = std::make_shared<const Json>(std::move(parsed));
  templates_.emplace(std::string(path), doc);
  return doc;
}

// Throws away objects built from a file that failed, before anything ran on them.
void Scene::DiscardBuilt() {
  std::vector<SceneObject*> built;
  for (Transform* child : buildRoot_->GetTransform().Children()) CollectSubtree(child->GetObject(), built);
  for (SceneObject* o : built) {
    // Marking them dead makes any Ref taken during the build read as null.
    for (auto& c : o->components_) c->MarkDead();
    o->MarkDead();
  }
  while (buildRoot_->GetTransform().ChildCount() > 0) buildRoot_->GetTransform().GetChild(0)->Detach();
  Bury(built);
}

// Removes by swapping with the last entry: taking slot 1 of five moves the object in slot 4 to
// slot 1 and updates its slot_. The order of objects_ therefore carries no meaning.
void Scene::Bury(const std::vector<SceneObject*>& objects) {
  for (SceneObject* o : objects) {
    const size_t slot = o->slot_;
    // Skips an object that objects_ no longer holds at its recorded slot.
    if (slot >= objects_.size() || objects_[slot].get() != o) continue;
    // Ownership has to leave the slot first, or the move below would delete the object instead of
    // keeping it for FreeDead.
    std::unique_ptr<SceneObject> owned = std::move(objects_[slot]);
    if (slot != objects_.size() - 1) {
      objects_[slot] = std::move(objects_.back());
      objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
    deadObjects_.push_back(std::move(owned));
  }
}

bool Scene::LoadScene(std::string_view path) {
  auto text = engine_.GetResources().LoadText(path, {".json"});
  if (!text) return false;
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Errorf("{}: malformed JSON", path);
    return false;
  }
  return LoadSceneJson(parsed, path);
}

// The new objects are built and resolved in full before the old ones are touched, so a bad file
// leaves the current scene as it was.
bool Scene::LoadSceneJson(const Json& document, std::string_view label) {
  if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
    Log::Errorf("{}: a scene file needs an \"objects\" array", label);
    return false;
  }
  SceneBuilder builder(*this, std::string(label));
  for (const Json& node : document["objects"]) {
    if (!builder.Build(node, buildRoot_->GetTransform(), buildRoot_)) break;
  }
  if (builder.Failed() || !builder.Resolve()) {
    builder.LogErrors();
    DiscardBuilt();
    return false;
  }
  // Replace the current scene (kept objects stay).
  std::vector<Transform*> old = root_->GetTransform().Children();
  // Walks a copy because each DestroyNow detaches a child from the list. The old scene's OnDestroy
  // callbacks thus run before the new scene's OnCreate.
  for (Transform* t : old) DestroyNow(t->GetObject());
  GoLive(builder.Roots(), root_->GetTransform());
  return true;
}

SceneObject* Scene::Instantiate(std::string_view templatePath, Transform* parent) {
  auto doc = LoadTemplate(templatePath);
  if (!doc) return nullptr;
  return InstantiateJson(*doc, templatePath, parent);
}

SceneObject* Scene::InstantiateJson(const Json& node, std::string_view label, Transform* parent) {
  return BuildAndGoLive(node, std::string(label), nullptr, parent);
}

SceneObject* Scene::Instantiate(const SceneObject& original, Transform* parent) {
  if (!original.IsAlive()) return nullptr;
  std::vector<const Object*> externals;
  // A clone is written out as JSON and built again, so it takes the same route as a template;
  // externals carries object pointers from the writer to the builder.
  const Json node = WriteSubtree(original, externals);
  return BuildAndGoLive(node, "clone of " + original.Name(), &externals, parent);
}

// Either the whole subtree goes live or nothing remains and null is returned. Callbacks run before
// this returns, so the object handed back may already have been destroyed by one of them.
SceneObject* Scene::BuildAndGoLive(const Json& node, std::string label, const std::vector<const Object*>* externals,
                                   Transform* parent) {
  SceneBuilder builder(*this, std::move(label), externals);
  SceneObject* root = builder.Build(node, buildRoot_->GetTransform());
  if (!root || !builder.Resolve()) {
    builder.LogErrors();
    DiscardBuilt();
    return nullptr;
  }
  GoLive({root}, parent ? *parent : root_->GetTransform());
  return root;
}

// Moves built roots to their real parent, appended in the order given, then spreads the parent's
// flags over each subtree. Under a parent that is not live it stops there, without callbacks.
void Scene::GoLive(const std::vector<SceneObject*>& roots, Transform& parent) {
  const bool kept = parent.GetObject().kept_;
  const bool live = parent.GetObject().live_;
  std::vector<SceneObject*> all;
  for (SceneObject* root : roots) {
    root->GetTransform().Detach();
    root->GetTransform().AttachTo(&parent, parent.ChildCount());
    CollectSubtree(*root, all);
  }
  for (SceneObject* o : all) {
    o->live_ = live;
    o->kept_ = kept;
  }
  if (!live) return;
  // Every object is in place before the first callback runs.
  std::vector<SceneObject*> changed;
  // Flags are settled for all objects first, so a callback that looks at another object sees its
  // final state.
  UpdateActiveFlags(all, changed);
  RunActivationCallbacks(changed);
}

// ---- finding -----------------------------------------------------------------------------------

void Scene::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetObject(), out);
}

void Scene::ForEachObject(const std::function<void(SceneObject&)>& fn) const {
  // The list is taken up front so that fn may create, move or destroy objects. New ones are not
  // visited, and ones that died are skipped.
  std::vector<SceneObject*> all;
  for (SceneObject* holder : {root_, keptRoot_}) {
    for (Transform* child : holder->GetTransform().Children()) CollectSubtree(child->GetObject(), all);
  }
  for (SceneObject* o : all) {
    if (o->IsAlive()) fn(*o);
  }
}

std::vector<SceneObject*> Scene::RootObjects() const {
  std::vector<SceneObject*> out;
  for (SceneObject* holder : {root_, keptRoot_}) {
    for (Transform* child : holder->GetTransform().Children()) out.push_back(&child->GetObject());
  }
  return out;
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
  // A name with a slash is resolved by the transforms, scene root first and then kept root. A
  // plain name is searched depth first below.
  if (nameOrPath.find('/') != std::string_view::npos) {
    for (SceneObject* holder : {root_, keptRoot_}) {
      if (Transform* t = holder->GetTransform().Find(nameOrPath)) return &t->GetObject();
    }
    return nullptr;
  }
  SceneObject* found = nullptr;
  std::function<bool(SceneObject&)> visit = [&](SceneObject& o) {
    // An inactive object hides its whole subtree from a search by name.
    if (!o.activeInHierarchy_) return false;
    if (o.name_ == nameOrPath) {
      found = &o;
      return true;
    }
    for (Transform* child : o.GetTransform().Children()) {
      if (visit(child->GetObject())) return true;
    }
    return false;
  };
  for (SceneObject* holder : {root_, keptRoot_}) {
    for (Transform* child : holder->GetTransform().Children()) {
      if (visit(child->GetObject())) return found;
    }
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  ForEachObject([&](SceneObject& o) {
    // ForEachObject also visits inactive objects, so they are filtered here.
    if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
  });
  return out;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Scene::UpdateActiveFlags(const std::vector<SceneObject*>& subtreeInPreOrder, std::vector<SceneObject*>& changed) {
  for (SceneObject* o : subtreeInPreOrder) {
    const Transform* parent = o->GetTransform().parent_;
    const bool parentActive = parent && parent->GetObject().activeInHierarchy_;
    // The parent was handled earlier in the list, so its flag is already the new one. If A is
    // switched off, its child B reads A's false and goes off too, although its own activeSelf_
    // stays true.
    const bool now = o->live_ && !o->destroying_ && o->activeSelf_ && parentActive;
    if (now != o->activeInHierarchy_) {
      o->activeInHierarchy_ = now;
      changed.push_back(o);
    }
  }
}

void Scene::RunActivationCallbacks(const std::vector<SceneObject*>& changed) {
  Scheduler& scheduler = engine_.GetScheduler();
  for (SceneObject* o : changed) {
    // An earlier callback may have destroyed this object; the pointer is still readable because
    // FreeDead has not run.
    if (!o->IsAlive()) continue;
    if (!o->activeInHierarchy_) scheduler.StopCoroutines(*o);
    // By index: callbacks may add components.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      if (auto* b = o->components_[i]->AsBehavior()) SyncBehavior(*b);
      if (!o->IsAlive()) break;
    }
  }
}

void Scene::RefreshActive(SceneObject& object) {
  // Every flag below the object follows from its own: when that one stays, nothing changes.
  const Transform* parent = object.GetTransform().parent_;
  const bool parentActive = parent && parent->GetObject().activeInHierarchy_;
  // This must stay the same formula as in UpdateActiveFlags, or changes would be missed.
  if ((object.live_ && !object.destroying_ && object.activeSelf_ && parentActive) == object.activeInHierarchy_) return;
  ScratchList subtree(*this);
  CollectSubtree(object, *subtree);
  ScratchList changed(*this);
  UpdateActiveFlags(*subtree, *changed);
  RunActivationCallbacks(*changed);
}

// Lends out lists like a stack, so they must be released in reverse order. A refresh holds entries
// 0 and 1 while callbacks run; a nested refresh started by one of them gets 2 and 3.
Scene::ScratchList::ScratchList(Scene& scene)
    : scene_(scene),
      list_(scene.scratchInUse_ < scene.scratch_.size() ? scene.scratch_[scene.scratchInUse_]
                                                        : scene.scratch_.emplace_back()) {
  ++scene_.scratchInUse_;
}

Scene::ScratchList::~ScratchList() {
  list_.clear();
  --scene_.scratchInUse_;
}

// Compares the state a behaviour should have with what it was last told, and sends the difference.
// Calling it again without a change does nothing, so every change of activity, enabling or
// ownership can simply end here.
void Scene::SyncBehavior(Behavior& b) {
  SceneObject& o = b.GetObject();
  // An object being destroyed gets its last callbacks from DestroyNow instead.
  if (!b.IsAlive() || o.destroying_ || !o.live_) return;
  if (o.activeInHierarchy_ && !b.created_) {
    // Set before the call, so a nested sync from inside OnCreate does not create twice. OnCreate
    // runs on first activation even when the behaviour itself is disabled.
    b.created_ = true;
    Call(b, "OnCreate", [&] { b.OnCreate(); });
    if (!b.IsAlive()) return;
  }
  // Worked out after OnCreate, which may have disabled the behaviour or its object.
  const bool want = o.activeInHierarchy_ && b.enabled_ && b.created_ && !o.destroying_;
  if (want && !b.enableNotified_) {
    b.enableNotified_ = true;
    Call(b, "OnEnable", [&] { b.OnEnable(); });
    // If OnEnable switched the behaviour off again, the nested sync has already sent OnDisable,
    // and queueing a start now would be wrong.
    if (!b.IsAlive() || !b.enableNotified_) return;
    if (!b.started_) {
      // Stops a second entry when the behaviour is switched off and on again before its start has
      // run.
      if (!b.startQueued_) {
        b.startQueued_ = true;
        pendingStarts_.emplace_back(&b);
      }
    } else {
      // A behaviour that has already started goes straight back to updating, without another
      // OnStart.
      AddToUpdates(b);
    }
  } else if (!want && b.enableNotified_) {
    b.enableNotified_ = false;
    // Updates and coroutines end before OnDisable, so coroutines started inside that callback are
    // not stopped by this step.
    RemoveFromUpdates(b);
    engine_.GetScheduler().StopCoroutines(b);
    Call(b, "OnDisable", [&] { b.OnDisable(); });
  }
}

void Scene::OnComponentAdded(SceneObject& object, Component& component) {
  (void)object;
  if (auto* b = component.AsBehavior()) SyncBehavior(*b);
}

void Scene::OnBehaviorEnabledChanged(Behavior& behavior) { SyncBehavior(behavior); }

void Scene::OnParentChanged(SceneObject& object) {
  // An object without a parent counts as not kept, and RefreshActive treats it as inactive.
  const bool kept = object.GetTransform().parent_ && object.GetTransform().parent_->GetObject().kept_;
  // A subtree shares its root's flag.
  if (object.kept_ != kept) {
    ScratchList subtree(*this);
    CollectSubtree(object, *subtree);
    for (SceneObject* o : *subtree) o->kept_ = kept;
  }
  if (object.live_) RefreshActive(object);
}

void Scene::AddToUpdates(Behavior& b) {
  // A slot of -1 means not listed, so adding twice has no effect.
  if (b.updateSlot_ >= 0) return;
  b.updateSlot_ = static_cast<int>(updates_.size());
  updates_.push_back(&b);
}

void Scene::RemoveFromUpdates(Behavior& b) {
  if (b.updateSlot_ < 0) return;
  // Leaves a null rather than erasing, because RunUpdates may be walking the list by index.
  updates_[static_cast<size_t>(b.updateSlot_)] = nullptr;
  b.updateSlot_ = -1;
  ++updateHoles_;
}

void Scene::RunPendingStarts() {
  // Starts queued by other starts run in the same step, so every start precedes its first update.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Behavior>> batch;
    // Swapping gives starts queued by OnStart a fresh list, so they cannot invalidate this loop.
    batch.swap(pendingStarts_);
    for (const Ref<Behavior>& ref : batch) {
      Behavior* b = ref.Get();
      if (!b) continue;
      // Cleared even if the start is skipped, so a behaviour disabled in the meantime can queue
      // again when it is next enabled.
      b->startQueued_ = false;
      if (!b->enableNotified_ || b->started_) continue;
      b->started_ = true;
      Call(*b, "OnStart", [&] { b->OnStart(); });
      // OnStart may have disabled or destroyed the behaviour. If it merely threw, updates begin
      // all the same.
      if (b->IsAlive() && b->enableNotified_) AddToUpdates(*b);
    }
  }
}

void Scene::RunUpdates() {
  // Done before the walk, when no index is in use: [a, null, b] becomes [a, b] and b's slot goes
  // from 2 to 1.
  CloseHoles(updates_, updateHoles_, [](Behavior& b, size_t index) { b.updateSlot_ = static_cast<int>(index); });
  // Behaviours that join during the walk first update next frame.
  const size_t count = updates_.size();
  for (size_t i = 0; i < count; ++i) {
    // Read through the index each time, since a behaviour joining the list may reallocate it. Null
    // means it left during this walk.
    Behavior* b = updates_[i];
    if (!b) continue;
    try {
      b->Update();
    } catch (const std::exception& e) {
      Log::Errorf("{}.Update on '{}' failed: {}", b->TypeName(), b->Name(), e.what());
    } catch (...) {
      Log::Errorf("{}.Update on '{}' failed with an unknown exception", b->TypeName(), b->Name());
    }
  }
}

// ---- destruction -------------------------------------------------------------------------------

void Scene::Destroy(SceneObject* object, float delay) {
  if (!object || !object->IsAlive() || object->sceneRoot_) return;
  // Zero, negative and non-finite delays all destroy at once.
  if (delay > 0.0f && std::isfinite(delay)) {
    // The due time is on the TimeSinceStart clock, so RunDelayedDestroys needs its time from there
    // too: 10 s plus a delay of 2.5 is due at 12.5.
    delayedDestroys_.push_back({object, engine_.GetTime().TimeSinceStart() + delay});
    return;
  }
  DestroyNow(*object);
}

void Scene::Destroy(Component* component) {
  if (!component || !component->IsAlive()) return;
  if (component == &component->GetObject().GetTransform()) {
    Log::Errorf("the transform of '{}' cannot be destroyed; destroy the object instead", component->Name());
    return;
  }
  DestroyComponentNow(*component);
}

void Scene::RunDelayedDestroys(double now) {
  if (delayedDestroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  // Waiting entries move to the front and due ones to the back, each group in request order. With
  // now at 5, dues 7, 5, 3 leave 7 waiting and run 5, then 3.
  auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                  [now](const DelayedDestroy& d) { return d.due > now; });
  due.assign(std::make_move_iterator(it), std::make_move_iterator(delayedDestroys_.end()));
  // Due entries leave the member list before any callback runs, since callbacks may request
  // further delayed destroys.
  delayedDestroys_.erase(it, delayedDestroys_.end());
  for (DelayedDestroy& d : due) {
    // Null when something else destroyed the object during the wait.
    if (SceneObject* o = d.object.Get()) DestroyNow(*o);
  }
}

void Scene::DestroyNow(SceneObject& object) {
  if (object.destroying_ || !object.IsAlive() || object.sceneRoot_) return;
  Scheduler& scheduler = engine_.GetScheduler();
  std::vector<SceneObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is flagged before any callback, so a nested destroy of one of its objects
  // returns early and SyncBehavior sends nothing more.
  for (SceneObject* o : subtree) o->destroying_ = true;
  for (SceneObject* o : subtree) o->activeInHierarchy_ = false;
  auto behaviorsOf = [](SceneObject* o) {
    // Collected as Refs because callbacks may add or remove components while the list is walked.
    std::vector<Ref<Behavior>> out;
    for (auto& c : o->components_) {
      if (auto* b = c->AsBehavior()) out.emplace_back(b);
    }
    return out;
  };
  // Every OnDisable in the subtree comes before the first OnDestroy, so in OnDestroy the related
  // objects are disabled but not yet marked dead.
  for (SceneObject* o : subtree) {
    scheduler.StopCoroutines(*o);
    for (const Ref<Behavior>& ref : behaviorsOf(o)) {
      Behavior* b = ref.Get();
      if (!b || !b->enableNotified_) continue;
      b->enableNotified_ = false;
      RemoveFromUpdates(*b);
      scheduler.StopCoroutines(*b);
      Call(*b, "OnDisable", [&] { b->OnDisable(); });
    }
  }
  for (SceneObject* o : subtree) {
    for (const Ref<Behavior>& ref : behaviorsOf(o)) {
      Behavior* b = ref.Get();
      // A behaviour that never had OnCreate, for example on an object that was never active, gets
      // no OnDestroy either.
      if (!b || !b->created_ || b->destroyNotified_) continue;
      b->destroyNotified_ = true;
      Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
  }
  // Children added by the callbacks above die with the rest, without callbacks of their own.
  subtree.clear();
  CollectSubtree(object, subtree);
  for (SceneObject* o : subtree) {
    o->destroying_ = true;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) {
      if (auto* b = c->AsBehavior()) RemoveFromUpdates(*b);
      c->MarkDead();
    }
    o->MarkDead();
  }
  // The parent has to drop the child before Bury hands the subtree over to be freed.
  object.GetTransform().Detach();
  Bury(subtree);
}

void Scene::DestroyComponentNow(Component& component) {
  SceneObject& o = component.GetObject();
  if (auto* b = component.AsBehavior()) {
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      RemoveFromUpdates(*b);
      engine_.GetScheduler().StopCoroutines(*b);
      Call(*b, "OnDisable", [&] { b->OnDisable(); });
    }
    if (b->created_ && !b->destroyNotified_) {
      b->destroyNotified_ = true;
      Call(*b, "OnDestroy", [&] { b->OnDestroy(); });
    }
  }
  // Looked up after the callbacks, which may have changed the list or already removed this
  // component; in that case nothing is left to do.
  for (auto it = o.components_.begin(); it != o.components_.end(); ++it) {
    if (it->get() == &component) {
      std::unique_ptr<Component> owned = std::move(*it);
      o.components_.erase(it);
      // When the counter wraps to 0 it moves on to 1, so a removal never leaves the version at 0.
      if (++o.componentsVersion_ == 0) o.componentsVersion_ = 1;
      RetireComponent(std::move(owned));
      return;
    }
  }
}

void Scene::RetireComponent(std::unique_ptr<Component> component) {
  if (auto* b = component->AsBehavior()) RemoveFromUpdates(*b);
  component->MarkDead();
  // Kept until FreeDead, so a component can destroy itself and still return from the method it is
  // in.
  deadComponents_.push_back(std::move(component));
}

void Scene::DontDestroyOnLoad(SceneObject* object) {
  if (!object || !object->IsAlive() || object->sceneRoot_) return;
  if (object->GetTransform().Parent()) {
    Log::Warningf("DontDestroyOnLoad: '{}' is not a root object; its root is kept instead", object->Name());
    object = &object->GetTransform().Root()->GetObject();
  }
  object->GetTransform().Detach();
  // LoadSceneJson destroys the children of root_, so anything under the kept root survives a scene
  // change.
  object->GetTransform().AttachTo(&keptRoot_->GetTransform(), keptRoot_->GetTransform().ChildCount());
  // Passes the new kept flag down the subtree and refreshes its activity.
  OnParentChanged(*object);
}

// Must run when no walk or callback is in progress, because raw pointers to dead objects become
// invalid here.
void Scene::FreeDead() {
  deadComponents_.clear();
  deadObjects_.clear();
}

void Scene::BroadcastAppPause(bool paused) {
  ForEachBehavior([&](Behavior& b) {
    if (b.enableNotified_) Call(b, "OnAppPause", [&] { b.OnAppPause(paused); });
  });
}

void Scene::BroadcastAppFocus(bool focused) {
  ForEachBehavior([&](Behavior& b) {
    if (b.enableNotified_) Call(b, "OnAppFocus", [&] { b.OnAppFocus(focused); });
  });
}

void Scene::BroadcastAppQuit() {
  ForEachBehavior([&](Behavior& b) {
    // Quit reaches disabled behaviours as well, whereas pause and focus go to those whose last
    // notice was OnEnable.
    if (b.created_) Call(b, "OnAppQuit", [&] { b.OnAppQuit(); });
  });
}

// Unlike a scene change, this takes the kept objects too, with their usual callbacks.
void Scene::DestroyAll() {
  quitting_ = true;
  for (SceneObject* holder : {root_, keptRoot_}) {
    std::vector<Transform*> roots = holder->GetTransform().Children();
    for (Transform* t : roots) DestroyNow(t->GetObject());
  }
  // Emptied last, because the callbacks above may have queued more.
  delayedDestroys_.clear();
  pendingStarts_.clear();
}

void Scene::ForEachBehavior(const std::function<void(Behavior&)>& fn) {
  // Refs let fn destroy behaviours further down the list; those read as null and are passed over.
  std::vector<Ref<Behavior>> all;
  ForEachObject([&](SceneObject& o) {
    for (auto& c : o.components_) {
      if (auto* b = c->AsBehavior()) all.emplace_back(b);
    }
  });
  for (const Ref<Behavior>& ref : all) {
    if (Behavior* b = ref.Get()) fn(*b);
  }
}

}  // namespace engine
