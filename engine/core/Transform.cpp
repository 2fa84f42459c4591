/*
 * Keeps a tree of transforms and their cached world matrices in step. Setters store local values
 * and mark the subtree dirty; WorldMatrix rebuilds a matrix on demand from the parent's. Child
 * lists may contain null holes left by Unlink, so Compact has to run before a list is read by
 * index, and a child's slot_ must match its place in that list. Link and Unlink change the lists
 * only, so their callers follow them with MarkReparented.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/core/Holes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The product applies `o` first and then this map, hence parent * local in WorldMatrix. With a
// parent scale of 2 and tx 10, a local tx of 3 lands at 2 * 3 + 10 = 16.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.tz = tz + o.tz;
  return r;
}

Affine2D Affine2D::Inverse() const {
  const float det = a * d - b * c;
  Affine2D r;
  if (std::fabs(det) < 1e-12f) {
    // A collapsed scale has no inverse; undo the translation only.
    r.tx = -tx;
    r.ty = -ty;
    r.tz = -tz;
    return r;
  }
  const float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // The inverse translation goes through the inverted linear part: with a = 2 and tx = 10, r.a is
  // 0.5 and r.tx is -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

// Scale acts before rotation: at 90 degrees, local +x maps to world +y with length s.x. The z
// scale has no place in the matrix.
Affine2D Affine2D::FromTRS(Vector3 t, float rotationDegrees, Vector3 s) {
  Affine2D m;
  float cs = 1.0f;
  float sn = 0.0f;
  if (rotationDegrees != 0.0f) {
    const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  m.tz = t.z;
  return m;
}

// Hides the scene's root from callers. World values here are computed along parent_ instead, so
// they include that root's own transform.
Transform* Transform::Parent() const {
  if (!parent_ || parent_->GetObject().IsSceneRoot()) return nullptr;
  return parent_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject& self = GetObject();
  Scene& scene = self.GetScene();
  if (!parent) parent = &scene.HiddenRoot(self.IsKeptAcrossLoads()).GetTransform();
  if (parent == this || parent->IsChildOf(this)) {
    Log::Errorf("SetParent: '{}' cannot become a child of itself or of its own child", self.Name());
    return;
  }
  // World values depend on the old parent chain, so they are read before the unlink.
  const Vector3 worldPos = Position();
  const float worldRot = Rotation();
  const Vector3 worldScale = LossyScale();
  // Relinked first and announced once, in the final place: rectangles lay out once, not on the way.
  if (parent_) Unlink();
  Link(parent, parent->ChildCount());
  if (worldPositionStays) {
    const Vector3 parentScale = parent->LossyScale();
    // An axis the parent has flattened to 0 gets local scale 0 instead of a division by zero. A
    // world scale of 6 under a parent scale of 2 becomes 3.
    localScale_ = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                   parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
    localRotation_ = worldRot - parent->Rotation();
    localPosition_ = parent->WorldMatrix().Inverse().Apply(worldPos);
  }
  MarkReparented();
  scene.OnParentChanged(self);
}

Transform* Transform::GetChild(int index) const {
  // The range check counts live children; the index fits the vector only once the holes are
  // closed.
  if (index < 0 || index >= ChildCount()) return nullptr;
  Compact();
  return children_[static_cast<size_t>(index)];
}

const std::vector<Transform*>& Transform::Children() const {
  Compact();
  return children_;
}

void Transform::Compact() const {
  CloseHoles(children_, holes_, [](Transform& child, size_t index) { child.slot_ = index; });
}

// Entries from `from` on must not be null, so callers compact the list first.
void Transform::Renumber(size_t from) const {
  for (size_t i = from; i < children_.size(); ++i) children_[i]->slot_ = i;
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path returns this transform. The
// first child with a matching name is taken without backtracking: if two children are called "a"
// and only the second has "b", "a/b" gives nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child && child->GetObject().Name() == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  parent_->Compact();
  return static_cast<int>(slot_);
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  parent_->Compact();
  auto& siblings = parent_->children_;
  const size_t from = slot_;
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving A to 2 in [A, B, C, D] gives [B, C, A, D].
  // Out-of-range values go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
  parent_->Renumber(std::min(from, static_cast<size_t>(index)));
  GetObject().GetScene().OnSiblingOrderChanged(GetObject());
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->Parent()) t = t->Parent();
  return t;
}

// The setters leave an unchanged transform alone: pools and tweens set the same values over and over,
// and marking a subtree dirty (and laying out its rectangles) for nothing adds up.
void Transform::SetLocalPosition(Vector3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkDirty();
}

Vector3 Transform::Position() const {
  const Affine2D& m = WorldMatrix();
  return {m.tx, m.ty, m.tz};
}

Vector3 Transform::LocalPointOf(Vector3 world) const {
  return parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world;
}

float Transform::LocalRotationOf(float worldDegrees) const {
  return worldDegrees - (parent_ ? parent_->Rotation() : 0.0f);
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(LocalPointOf(p)); }

// Angles are summed without wrapping: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
  float r = localRotation_;
  for (const Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
  return r;
}

void Transform::SetRotation(float degrees) { SetLocalRotation(LocalRotationOf(degrees)); }

void Transform::SetPositionAndRotation(Vector3 p, float degrees) {
  const Vector3 local = LocalPointOf(p);
  const float rotation = LocalRotationOf(degrees);
  if (local == localPosition_ && rotation == localRotation_) return;
  localPosition_ = local;
  localRotation_ = rotation;
  MarkDirty();
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
  return s;
}

// Gives the zero vector when the world matrix flattens local y to almost nothing.
Vector3 Transform::Up() const { return TransformVector({0, 1, 0}).Normalized(); }

// Recursion climbs until it meets a clean ancestor and cleans the nodes on its way back, so a
// clean node never sits under a dirty one.
const Affine2D& Transform::WorldMatrix() const {
  if (worldDirty_) {
    const Affine2D local = Affine2D::FromTRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

void Transform::MarkDirty() {
  // Invariant: a dirty node's descendants are dirty too, so the walk stops at dirty nodes.
  if (!worldDirty_) {
    worldDirty_ = true;
    for (Transform* child : children_) {
      if (child) child->MarkDirty();
    }
  }
  // Runs even when the node was already dirty, though its descendants are then not notified again.
  OnHierarchyChanged();
}

void Transform::MarkReparented() {
  worldDirty_ = false;  // so that MarkDirty walks the whole subtree
  MarkDirty();
}

// Link does not clear an old slot, so the transform must have no parent at this point.
void Transform::AttachTo(Transform* parent, int index) {
  Link(parent, index);
  MarkReparented();
}

// Local values stay as they are and become the world values.
void Transform::Detach() {
  if (!parent_) return;
  Unlink();
  MarkReparented();
}

void Transform::Link(Transform* parent, int index) {
  parent_ = parent;
  auto& siblings = parent->children_;
  if (index >= parent->ChildCount()) {
    // The slot counts holes too: appending to [A, null, B] gives slot 3, although ChildCount is 2.
    slot_ = siblings.size();
    siblings.push_back(this);
  } else {
    parent->Compact();
    index = std::max(index, 0);
    siblings.insert(siblings.begin() + index, this);
    parent->Renumber(static_cast<size_t>(index));
  }
}

// Needs a parent. Taking B from [A, B, C] leaves [A, null, C]; taking C next trims both ends'
// slots and leaves [A] with no holes.
void Transform::Unlink() {
  Transform& parent = *parent_;
  auto& siblings = parent.children_;
  siblings[slot_] = nullptr;
  ++parent.holes_;
  // Holes at the end go at once, so that a child taken off the end leaves none.
  while (!siblings.empty() && !siblings.back()) {
    siblings.pop_back();
    --parent.holes_;
  }
  // The floor of 32 spares short lists; 40 holes in 70 entries trigger a compaction, as 80 > 70.
  if (parent.holes_ > 32 && parent.holes_ * 2 > siblings.size()) parent.Compact();
  parent_ = nullptr;
}

void Transform::Bind(Fields& fields) {
  Vector3 position = localPosition_;
  Vector3 scale = localScale_;
  float rotation = localRotation_;
  fields.Value("position", position);
  fields.Value("scale", scale);
  fields.Value("rotation", rotation);
  // Members are assigned directly and announced once, whether or not a value differs.
  if (fields.IsReading()) {
    localPosition_ = position;
    localScale_ = scale;
    localRotation_ = rotation;
    MarkDirty();
  }
}

}  // namespace engine
