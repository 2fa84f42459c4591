#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 2D affine map (rotation about z, non-uniform scale, translation); z is carried additively.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1;  // linear part: x' = a*x + c*y, y' = b*x + d*y
  float tx = 0, ty = 0, tz = 0;

  Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
  Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
  Affine2D operator*(const Affine2D& o) const;
  Affine2D Inverse() const;
  static Affine2D FromTRS(Vector3 translation, float rotationDegrees, Vector3 scale);
};

// Position, rotation and scale of a scene object, and its place in the hierarchy. Every object has
// exactly one; UI objects have a `UiRect`, which is a Transform. Rotation is in degrees about z,
// counter-clockwise. World values are cached and recomputed when something above changes.
class Transform : public Component {
  SKY_COMPONENT(Transform)

 public:
  Transform() = default;
  ~Transform() override = default;

  // Hierarchy. The scene's own roots are not visible: a root object's parent is nullptr.
  Transform* Parent() const;
  // Moves this object under `parent` (nullptr: a scene root) at the end of its children. With
  // `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size() - holes_); }
  Transform* GetChild(int index) const;
  // In sibling order. The list is valid until the next change of the hierarchy; a loop that moves
  // children elsewhere walks a copy.
  const std::vector<Transform*>& Children() const;
  // Finds a descendant by a path of names "a/b/c" (inactive ones included); nullptr if absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* Root();

  // Local values, relative to the parent.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);
  void SetLocalScale(float s) { SetLocalScale(Vector3{s, s, s}); }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);

  // World values.
  Vector3 Position() const;
  void SetPosition(Vector3 p);
  float Rotation() const;
  void SetRotation(float degrees);
  // Both world values at once, with one change notice for the subtree.
  void SetPositionAndRotation(Vector3 p, float degrees);
  // Product of the scales up the hierarchy (rotation ignored).
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldMatrix().Inverse().Apply(world); }
  Vector3 TransformVector(Vector3 local) const { return WorldMatrix().ApplyVector(local); }
  // The object's up direction in world space (its local +y).
  Vector3 Up() const;

  const Affine2D& WorldMatrix() const;
  void Bind(Fields& fields) override;
  // True for a UI rectangle (`UiRect`); lets layout code tell rectangles apart without a cast search.
  bool IsRect() const { return isRect_; }

 protected:
  explicit Transform(bool isRect) : isRect_(isRect) {}
  // Called after the parent or a value above changes; UI rects recompute their layout here.
  virtual void OnHierarchyChanged() {}
  void MarkDirty();
  // After a change of parent: every world matrix below changes, also under a node already dirty.
  void MarkReparented();

 private:
  friend class SceneObject;
  friend class Scene;
  friend class SceneBuilder;

  // Attaches without lifecycle work; used by the scene.
  void AttachTo(Transform* parent, int index);
  void Detach();
  // A world position and rotation in the parent's space.
  Vector3 LocalPointOf(Vector3 world) const;
  float LocalRotationOf(float worldDegrees) const;
  // The sibling lists alone, with no change notice.
  void Link(Transform* parent, int index);
  void Unlink();
  // Closes the holes that detached children leave in `children_`.
  void Compact() const;
  void Renumber(size_t from) const;

  Transform* parent_ = nullptr;
  bool isRect_ = false;
  // A detached child leaves a null hole (so that removing is O(1) and appending stays O(1)); the holes
  // are closed before anything reads the list by index, and when they are half of it.
  mutable std::vector<Transform*> children_;
  mutable size_t holes_ = 0;
  // This object's index in the parent's `children_`.
  mutable size_t slot_ = 0;
  Vector3 localPosition_{};
  Vector3 localScale_{1, 1, 1};
  float localRotation_ = 0.0f;
  mutable Affine2D world_{};
  mutable bool worldDirty_ = true;
};

}  // namespace engine
