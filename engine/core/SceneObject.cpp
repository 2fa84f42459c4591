/*
 * Implements an object that owns its components, with the transform created first and kept at
 * index 0 of the list. Each component added is linked to the object and its current transform, so
 * when a Transform subclass takes over index 0, the others are repointed to it. Activation changes
 * are passed to the scene only once the object is live; before that just the flag is stored.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Prefetch.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->object_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (live_ && IsAlive()) scene_->RefreshActive(*this);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->transform_ = transform_;
  // Skips 0 on wrap-around, so a stored version of 0 never matches.
  if (++componentsVersion_ == 0) componentsVersion_ = 1;
  if (auto* replacement = dynamic_cast<Transform*>(raw)) {
    // The new transform takes over the old one's place, values and children.
    Transform* old = transform_;
    replacement->localPosition_ = old->localPosition_;
    replacement->localScale_ = old->localScale_;
    replacement->localRotation_ = old->localRotation_;
    replacement->parent_ = old->parent_;
    replacement->slot_ = old->slot_;
    // The parent finds its children by slot, so reusing the slot keeps the order of siblings.
    if (old->parent_) old->parent_->children_[old->slot_] = replacement;
    replacement->children_ = std::move(old->children_);
    replacement->holes_ = old->holes_;
    for (Transform* child : replacement->children_) {
      if (child) child->parent_ = replacement;
    }
    // Emptied before it is retired, so the old transform no longer refers to relatives that now
    // belong to the replacement.
    old->parent_ = nullptr;
    old->children_.clear();
    old->holes_ = 0;
    transform_ = replacement;
    std::unique_ptr<Component> previous = std::move(components_[0]);
    components_[0] = std::move(component);
    for (const auto& c : components_) c->transform_ = replacement;
    // The old transform has already left the list, so the loop above did not reach it.
    previous->transform_ = replacement;
    scene_->RetireComponent(std::move(previous));
    replacement->MarkDirty();
    return raw;
  }
  components_.push_back(std::move(component));
  if (live_) scene_->OnComponentAdded(*this, *raw);
  return raw;
}

void SceneObject::Prefetch(Warm stage) const {
  // Enough of each component for its flags and the settings an activation reads.
  constexpr size_t kComponentBytes = 320;
  constexpr size_t kSideDataBytes = 128;
  switch (stage) {
    case Warm::Self:
      PrefetchBytes(this, sizeof *this);
      break;
    case Warm::Parts:
      PrefetchBytes(components_.data(), components_.size() * sizeof components_[0]);
      PrefetchBytes(transform_, kTransformPrefetchBytes);
      if (sideData_) PrefetchBytes(sideData_.get(), kSideDataBytes);
      break;
    case Warm::Components:
      for (const auto& c : components_) PrefetchBytes(c.get(), kComponentBytes);
      if (sideData_) sideData_->Prefetch();
      break;
  }
}

// Matches the reported name exactly; unlike the template lookup, it does not find a derived type
// by its base.
Component* SceneObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (typeName == c->TypeName()) return c.get();
  }
  return nullptr;
}

}  // namespace engine
