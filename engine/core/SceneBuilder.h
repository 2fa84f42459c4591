#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"

namespace engine {

class Object;
class Scene;
class SceneObject;
class Transform;

// Builds objects from scene and view-file nodes, away from the live scene: nothing runs and nothing
// is visible until every component exists and every reference resolved. On any error the built
// objects are discarded and the errors (naming the file and the object) are logged.
//
// Node format (see engine/core/SceneFormat.md):
//   { "name": "Btn", "active": true, "tag": "", "position": [x, y, z], "scale": 1, "rotation": 0,
//     "components": [ { "type": "Image", "enabled": true, ...settings } ],
//     "children": [ ...nodes ] }
//   { "template": "Prefabs/Item", "name": "...", "active": ..., "position": ... }   // a nested view file
class SceneBuilder {
 public:
  // `externals` resolves {"$ext": n} references when cloning live objects.
  SceneBuilder(Scene& scene, std::string label, const std::vector<const Object*>* externals = nullptr);

  // Builds `node` and its subtree under `parent` (a non-live holder). References resolve from
  // `context` (a scene's holder, so paths start with a root's name), or from the node itself.
  // nullptr on error.
  SceneObject* Build(const Json& node, Transform& parent, SceneObject* context = nullptr);
  // Resolves every reference and bound call; false (with the errors logged) on failure.
  bool Resolve();
  bool Failed() const { return !errors_.empty(); }
  void LogErrors() const;
  const std::vector<SceneObject*>& Roots() const { return roots_; }

  // Internal, for the field reader.
  void AddError(std::string message) { errors_.push_back(std::move(message)); }
  void DeferRef(SceneObject* context, const Json& value, std::string where, std::function<bool(Object*)> assign);
  void DeferCalls(SceneObject* context, const Json& value, std::string where, std::vector<PersistentCall>& calls);

 private:
  SceneObject* BuildNode(const Json& node, Transform& parent, SceneObject* context, const std::string& path, int depth);
  // Adds the node's components, or, when `existing`, reads their settings into the components of those
  // types that the object already has.
  bool BuildComponents(SceneObject& object, const Json& node, SceneObject* context, const std::string& where,
                       bool existing = false);
  Object* Lookup(SceneObject* context, const Json& value, std::string& error) const;

  struct PendingRef {
    SceneObject* context;
    Json value;
    std::string where;
    std::function<bool(Object*)> assign;
  };
  struct PendingCalls {
    SceneObject* context;
    Json value;
    std::string where;
    std::vector<PersistentCall>* calls;
  };

  Scene& scene_;
  std::string label_;
  const std::vector<const Object*>* externals_;
  std::vector<std::string> errors_;
  std::vector<PendingRef> refs_;
  std::vector<PendingCalls> calls_;
  std::vector<SceneObject*> roots_;
};

// Writes a live subtree as a node, for cloning: references inside the subtree become child-index
// paths, references outside it entries of `externals`.
Json WriteSubtree(const SceneObject& root, std::vector<const Object*>& externals);

}  // namespace engine
