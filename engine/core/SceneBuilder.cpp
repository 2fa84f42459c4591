/*
 * Turns JSON nodes into objects with components, and writes live subtrees back to JSON for
 * cloning. Building has two phases: `Build` creates the objects and binds their fields while
 * queuing references and bound calls, and `Resolve` looks the queued ones up once their targets
 * exist. Both directions go through each component's own `Bind`, with a `Fields` subclass deciding
 * whether it reads, writes or searches for a method. For a clone, the list of outside targets
 * filled by `WriteSubtree` must be the one given to the builder, because the JSON holds only
 * indices into it. Problems are gathered as messages and make the result fail as a whole.
 */
#include "engine/core/SceneBuilder.h"

#include <fmt/format.h>

#include "engine/core/Behavior.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Counts view files nested in one another, not child levels. A view file that contains itself
// would otherwise recurse without end; with 16, depths 0 to 15 may load a file and a node at depth
// 16 that names one is an error.
constexpr int kMaxTemplateDepth = 16;
// Keys of a component entry that `BuildComponents` handles itself. They are hidden from `Bind`, so
// a component field with one of these names would never be read.
constexpr const char* kReserved[] = {"type", "enabled"};

bool IsReserved(std::string_view key) {
  for (const char* r : kReserved) {
    if (key == r) return true;
  }
  return false;
}

// Reads one component's settings from its node.
class ReadFields : public Fields {
 public:
  ReadFields(SceneBuilder& builder, const Json& node, SceneObject* context, std::string where)
      : Fields(Mode::Read), builder_(builder), node_(node), context_(context), where_(std::move(where)) {}

 protected:
  // Returns a pointer into the node, not a copy, so the JSON must outlive this reader. Null means
  // the key is absent, reserved, or the node is not an object.
  const Json* Find(std::string_view key) const override {
    if (IsReserved(key) || !node_.is_object()) return nullptr;
    auto it = node_.find(std::string(key));
    return it == node_.end() ? nullptr : &*it;
  }
  // References can't be looked up while fields are read, since the target may be a sibling or
  // child that is built later. The message prefix is made now, while the current component is
  // still known.
  void DeferRef(const Json& value, std::string key, std::function<bool(Object*)> assign) override {
    builder_.DeferRef(context_, value, Where(key), std::move(assign));
  }
  void DeferCalls(const Json& value, std::string key, std::vector<PersistentCall>& calls) override {
    builder_.DeferCalls(context_, value, Where(key), calls);
  }
  void Error(std::string key, std::string message) override {
    builder_.AddError(fmt::format("{}: {}", Where(key), message));
  }

 private:
  // Names the current component in messages, so `SetCurrent` has to come before `Bind`; without it
  // the type shows as "?".
  std::string Where(const std::string& key) const {
    return fmt::format("{} field '{}' of {}", where_, key, Current() ? Current()->TypeName() : "?");
  }

  SceneBuilder& builder_;
  const Json& node_;
  SceneObject* context_;
  std::string where_;
};

// Finds a method offered by a component's Bind.
class MethodFinder : public Fields {
 public:
  // Runs a component's `Bind` only to search: the caller sets the component, calls `Bind`, then
  // takes the matching callable with `TakeFound`, which is empty when nothing matched.
  explicit MethodFinder(std::string method) : Fields(Mode::FindMethod) { SetWantedMethod(std::move(method)); }
};

// Writes one component's settings (cloning).
class WriteFields : public Fields {
 public:
  WriteFields(Json& out, const SceneObject& root, std::vector<const Object*>& externals)
      : Fields(Mode::Write), out_(out), root_(root), externals_(externals) {}

 protected:
  void Put(std::string_view key, Json value) override { out_[std::string(key)] = std::move(value); }

  // A target inside the cloned subtree is written as its child indices from the root down, so that
  // the same steps in the copy lead to the copied object. The root's third child's first child
  // gives {"$idx": [2, 0]}, and its component at position 1 adds "$c": 1. Names are not used
  // because siblings may share one. A null or dead target becomes JSON null.
  Json WriteRef(const Object* target) override {
    if (!target || !target->IsAlive()) return nullptr;
    const SceneObject* object = dynamic_cast<const SceneObject*>(target);
    const Component* component = nullptr;
    if (!object) {
      component = dynamic_cast<const Component*>(target);
      if (component) object = &component->GetObject();
    }
    if (object && object->GetTransform().IsChildOf(&root_.GetTransform())) {
      Json indices = Json::array();
      for (const Transform* t = &object->GetTransform(); t != &root_.GetTransform(); t = t->Parent()) {
        // The walk goes upwards, so each index is put in front to end up in root-to-target order.
        indices.insert(indices.begin(), t->GetSiblingIndex());
      }
      Json ref = {{"$idx", indices}};
      if (component) {
        const auto& comps = object->Components();
        for (size_t i = 0; i < comps.size(); ++i) {
          if (comps[i].get() == component) ref["$c"] = i;
        }
      }
      return ref;
    }
    // Targets outside the subtree are shared by the original and the clone. The JSON keeps only
    // the position in the list, 0 for the first; a target met twice simply takes two entries.
    externals_.push_back(target);
    return Json{{"$ext", externals_.size() - 1}};
  }

  // The callable itself can't be written; the component type and method name are, and `Resolve`
  // binds the method again on the copy's target. A call without an argument gets no "arg" key,
  // which reads back as no argument.
  Json WriteCalls(const std::vector<PersistentCall>& calls) override {
    Json arr = Json::array();
    for (const PersistentCall& call : calls) {
      Json c;
      c["target"] = WriteRef(call.target.Get());
      c["component"] = call.componentType;
      c["method"] = call.method;
      std::visit(
          [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (!std::is_same_v<V, std::monostate>) c["arg"] = v;
          },
          call.arg);
      arr.push_back(std::move(c));
    }
    return arr;
  }

 private:
  Json& out_;
  const SceneObject& root_;
  std::vector<const Object*>& externals_;
};

// The integer test must precede the general number test, which integers pass too: 3 becomes an
// int, 3.5 a float. Null, arrays and objects count as no argument.
ArgValue ReadArg(const Json& j) {
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  return std::monostate{};
}

// Recurses in sibling order and writes components in their list order. The indices made by
// `WriteRef` rely on both orders being the same after building. `root` stays the top of the clone
// at each level, since references are relative to it.
Json WriteNodeImpl(const SceneObject& object, const SceneObject& root, std::vector<const Object*>& externals) {
  Json node;
  node["name"] = object.Name();
  node["active"] = object.ActiveSelf();
  if (!object.Tag().empty()) node["tag"] = object.Tag();
  const Transform& t = object.GetTransform();
  node["position"] = t.LocalPosition();
  node["scale"] = t.LocalScale();
  node["rotation"] = t.LocalRotation();
  Json components = Json::array();
  const auto& comps = object.Components();
  for (size_t i = 0; i < comps.size(); ++i) {
    Component& c = *comps[i];
    // A plain transform is already covered by the position, scale and rotation above. A first
    // component with another type name still gets an entry, so that its type and own fields are
    // kept.
    if (i == 0 && std::string_view(c.TypeName()) == Transform::kTypeName) continue;
    Json entry;
    entry["type"] = c.TypeName();
    if (auto* b = dynamic_cast<Behavior*>(&c)) entry["enabled"] = b->Enabled();
    WriteFields writer(entry, root, externals);
    writer.SetCurrent(&c);
    c.Bind(writer);
    components.push_back(std::move(entry));
  }
  if (!components.empty()) node["components"] = std::move(components);
  if (t.ChildCount() > 0) {
    Json children = Json::array();
    for (const Transform* child : t.Children()) children.push_back(WriteNodeImpl(child->GetObject(), root, externals));
    node["children"] = std::move(children);
  }
  return node;
}

}  // namespace

// `externals` is appended to and holds raw pointers, so build and resolve the result before those
// objects can be freed.
Json WriteSubtree(const SceneObject& root, std::vector<const Object*>& externals) {
  return WriteNodeImpl(root, root, externals);
}

SceneBuilder::SceneBuilder(Scene& scene, std::string label, const std::vector<const Object*>* externals)
    : scene_(scene), label_(std::move(label)), externals_(externals) {}

// May be called for several roots before one `Resolve`. With a null `context`, references are
// resolved from the built root itself. On failure, objects already made stay attached under
// `parent`, and the caller has to discard them.
SceneObject* SceneBuilder::Build(const Json& node, Transform& parent, SceneObject* context) {
  SceneObject* root = BuildNode(node, parent, context, "", 0);
  if (root) roots_.push_back(root);
  return Failed() ? nullptr : root;
}

// Builds one node and its children depth first. `body` is the named view file's root node if there
// is one, otherwise the node itself; components and children come from `body`, while the node's
// own keys act as overrides. `parentPath` serves only error messages.
SceneObject* SceneBuilder::BuildNode(const Json& node, Transform& parent, SceneObject* context,
                                     const std::string& parentPath, int depth) {
  if (!node.is_object()) {
    AddError(fmt::format("{}: under '{}': an object node must be a JSON object", label_, parentPath));
    return nullptr;
  }
  const Json* templateNode = nullptr;
  // Keeps the parsed file alive while `templateNode` and `body` point into it.
  std::shared_ptr<const Json> templateDoc;
  if (auto it = node.find("template"); it != node.end()) {
    if (!it->is_string()) {
      AddError(fmt::format("{}: under '{}': \"template\" must be a resource path", label_, parentPath));
      return nullptr;
    }
    if (depth >= kMaxTemplateDepth) {
      AddError(fmt::format("{}: under '{}': view files nest too deep (a cycle?)", label_, parentPath));
      return nullptr;
    }
    templateDoc = scene_.LoadTemplate(it->get<std::string>());
    if (!templateDoc) {
      AddError(fmt::format("{}: under '{}': view file \"{}\" is missing or malformed", label_, parentPath,
                           it->get<std::string>()));
      return nullptr;
    }
    templateNode = templateDoc.get();
  }
  const Json& body = templateNode ? *templateNode : node;
  if (!body.is_object()) {
    AddError(fmt::format("{}: under '{}': an object node must be a JSON object", label_, parentPath));
    return nullptr;
  }

  // The node's own name wins over the view file's, so two uses of one file can be told apart; this
  // default applies when neither gives one.
  std::string name = "GameObject";
  try {
    if (auto it = node.find("name"); it != node.end()) {
      name = it->get<std::string>();
    } else if (auto bt = body.find("name"); bt != body.end()) {
      name = bt->get<std::string>();
    }
  } catch (const std::exception&) {
    AddError(fmt::format("{}: under '{}': \"name\" must be text", label_, parentPath));
    return nullptr;
  }
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  const std::string where = fmt::format("{}: object '{}'", label_, path);

  SceneObject* object = scene_.NewObject(name);
  // Appending as the last child keeps siblings in file order, which index references depend on.
  object->GetTransform().AttachTo(&parent, parent.ChildCount());
  // A nested view file resolves its own references from its own root.
  SceneObject* ownContext = templateNode ? object : (context ? context : object);

  try {
    const Json& activeSource = node.contains("active") ? node : body;
    // Set directly on the field: the subtree is not live yet, and its lifecycle runs when the
    // scene takes it live.
    if (auto it = activeSource.find("active"); it != activeSource.end()) object->activeSelf_ = it->get<bool>();
    const Json& tagSource = node.contains("tag") ? node : body;
    if (auto it = tagSource.find("tag"); it != tagSource.end()) object->tag_ = it->get<std::string>();
  } catch (const std::exception& e) {
    AddError(fmt::format("{}: {}", where, e.what()));
    return nullptr;
  }

  // Components come before the transform values because one of them may replace the object's
  // transform, and values read earlier would go to the one replaced.
  if (!BuildComponents(*object, body, ownContext, where)) return nullptr;
  {
    // Transform values: the file's own, then the nested file's overrides.
    ReadFields bodyFields(*this, body, ownContext, where);
    bodyFields.SetCurrent(&object->GetTransform());
    // The qualified call skips any derived override and reads only the base transform's fields,
    // which sit directly in the object node. Fields of a derived transform are read from its
    // component entry.
    object->GetTransform().Transform::Bind(bodyFields);
    if (templateNode) {
      ReadFields overrideFields(*this, node, ownContext, where);
      overrideFields.SetCurrent(&object->GetTransform());
      object->GetTransform().Transform::Bind(overrideFields);
    }
  }
  // A node naming a view file may change settings of the file's root components.
  if (templateNode && !BuildComponents(*object, node, context ? context : object, where, true)) return nullptr;

  if (auto it = body.find("children"); it != body.end()) {
    if (!it->is_array()) {
      AddError(fmt::format("{}: \"children\" must be an array", where));
      return nullptr;
    }
    for (const Json& child : *it) {
      // Depth grows only on entering a view file, so ordinary deep hierarchies never reach the
      // limit.
      if (!BuildNode(child, object->GetTransform(), ownContext, path, depth + (templateNode ? 1 : 0))) {
        return nullptr;
      }
    }
  }
  return Failed() ? nullptr : object;
}

// With `existing` set, entries change components already on the object and none is created; a type
// that isn't there is an error. Otherwise an entry adds a component, except that one for the plain
// transform binds to the transform the object already has.
bool SceneBuilder::BuildComponents(SceneObject& object, const Json& node, SceneObject* context,
                                   const std::string& where, bool existing) {
  auto it = node.find("components");
  if (it == node.end()) return true;
  if (!it->is_array()) {
    AddError(fmt::format("{}: \"components\" must be an array", where));
    return false;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const Json& entry : *it) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      AddError(fmt::format("{}: a component needs a \"type\"", where));
      return false;
    }
    const std::string type = entry["type"].get<std::string>();
    Component* component = nullptr;
    if (existing) {
      component = object.GetComponentByTypeName(type);
      if (!component) {
        AddError(fmt::format("{}: the view file has no {} to override", where, type));
        return false;
      }
    } else if (type == Transform::kTypeName) {
      component = &object.GetTransform();
    } else {
      std::unique_ptr<Component> created = registry.Create(type);
      if (!created) {
        AddError(fmt::format("{}: unknown component type '{}'", where, type));
        return false;
      }
      component = object.AddComponent(std::move(created));
    }
    if (auto* behavior = dynamic_cast<Behavior*>(component)) {
      if (auto en = entry.find("enabled"); en != entry.end()) {
        if (!en->is_boolean()) {
          AddError(fmt::format("{}: \"enabled\" of {} must be true or false", where, type));
          return false;
        }
        behavior->enabled_ = en->get<bool>();
      }
    }
    ReadFields fields(*this, entry, context, where);
    fields.SetCurrent(component);
    try {
      component->Bind(fields);
    } catch (const std::exception& e) {
      AddError(fmt::format("{}: {} settings: {}", where, type, e.what()));
    }
    // Field errors are reported through `Error` without throwing, so a `Bind` that returned
    // normally may still have failed.
    if (Failed()) return false;
  }
  return true;
}

void SceneBuilder::DeferRef(SceneObject* context, const Json& value, std::string where,
                            std::function<bool(Object*)> assign) {
  refs_.push_back({context, value, std::move(where), std::move(assign)});
}

// Keeps the address of the component's list, so the component must neither move nor be freed
// before `Resolve`.
void SceneBuilder::DeferCalls(SceneObject* context, const Json& value, std::string where,
                              std::vector<PersistentCall>& calls) {
  calls_.push_back({context, value, std::move(where), &calls});
}

// Accepts the three forms of reference: a path from `context`, where an empty one or "." means
// `context` itself, an index into the outside targets, and child indices. Null with `error` set is
// a failure; null with `error` left empty means the reference is to stay unset.
Object* SceneBuilder::Lookup(SceneObject* context, const Json& value, std::string& error) const {
  if (value.is_string()) {
    const std::string path = value.get<std::string>();
    if (path.empty() || path == ".") return context;
    Transform* t = context->GetTransform().Find(path);
    if (!t) {
      error = fmt::format("no object at path \"{}\"", path);
      return nullptr;
    }
    return &t->GetObject();
  }
  // Without a list of outside targets this form is not accepted and ends in the error at the
  // bottom.
  if (value.is_object() && value.contains("$ext") && externals_) {
    const size_t i = value["$ext"].get<size_t>();
    if (i < externals_->size() && (*externals_)[i]->IsAlive()) return const_cast<Object*>((*externals_)[i]);
    return nullptr;  // the outside target died: the clone's reference stays null
  }
  if (value.is_object() && value.contains("$idx")) {
    Transform* t = &context->GetTransform();
    // Descends one level per index: [2, 0] takes the third child, then its first child, and an
    // empty list stays at `context`.
    for (const Json& index : value["$idx"]) {
      t = t->GetChild(index.get<int>());
      if (!t) {
        error = "child index out of range";
        return nullptr;
      }
    }
    if (auto c = value.find("$c"); c != value.end()) {
      const auto& comps = t->GetObject().Components();
      const size_t k = c->get<size_t>();
      if (k < comps.size()) return comps[k].get();
    }
    return &t->GetObject();
  }
  error = "a reference must be an object path";
  return nullptr;
}

// Call after the last `Build`, when the possible targets exist. It goes on after an error so that
// one run reports the problems of the remaining references and calls too.
bool SceneBuilder::Resolve() {
  for (PendingRef& ref : refs_) {
    std::string error;
    Object* target = Lookup(ref.context, ref.value, error);
    // An empty message is the dead outside target: the field is left unassigned and the build
    // still succeeds.
    if (!target) {
      if (!error.empty()) AddError(fmt::format("{}: {}", ref.where, error));
      continue;
    }
    if (!ref.assign(target)) AddError(fmt::format("{}: the target has no component of the field's type", ref.where));
  }
  for (PendingCalls& pending : calls_) {
    if (!pending.value.is_array()) {
      AddError(fmt::format("{}: bound calls must be an array", pending.where));
      continue;
    }
    // The list in the JSON replaces whatever the component had by default instead of adding to it.
    pending.calls->clear();
    for (const Json& call : pending.value) {
      if (!call.is_object() || !call.contains("method") || !call["method"].is_string()) {
        AddError(fmt::format("{}: a bound call needs \"target\" and \"method\"", pending.where));
        continue;
      }
      const std::string method = call["method"].get<std::string>();
      std::string error;
      Object* target = Lookup(pending.context, call.value("target", Json("")), error);
      if (!target) {
        if (!error.empty()) AddError(fmt::format("{}: {}", pending.where, error));
        continue;
      }
      // A component target is the sole candidate. For an object target, its components are tried
      // in order, narrowed by "component" when given, and the first that offers the method wins.
      std::vector<Component*> candidates;
      if (auto* component = dynamic_cast<Component*>(target)) {
        candidates.push_back(component);
      } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
        const std::string type = call.value("component", std::string());
        for (const auto& c : object->Components()) {
          if (type.empty() || type == c->TypeName()) candidates.push_back(c.get());
        }
      }
      PersistentCall resolved;
      for (Component* c : candidates) {
        MethodFinder finder(method);
        finder.SetCurrent(c);
        c->Bind(finder);
        if (auto fn = finder.TakeFound()) {
          // The component that offers the method becomes the target, even when the JSON named only
          // its object, so writing the call out later points at that exact component.
          resolved.target = c;
          resolved.componentType = c->TypeName();
          resolved.invoke = std::move(fn);
          break;
        }
      }
      if (!resolved.invoke) {
        AddError(fmt::format("{}: no component of the target offers method '{}'", pending.where, method));
        continue;
      }
      resolved.method = method;
      if (auto arg = call.find("arg"); arg != call.end()) resolved.arg = ReadArg(*arg);
      pending.calls->push_back(std::move(resolved));
    }
  }
  return !Failed();
}

void SceneBuilder::LogErrors() const {
  for (const std::string& e : errors_) Log::Error(e);
}

}  // namespace engine
