#include "engine/ui/UiIndex.h"

#include <algorithm>
#include <memory>

#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

template <class T>
void AddTo(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

UiObjectInfo& UiIndex::InfoOf(const Component* c) {
  SceneObject& object = c->GetObject();
  if (!object.sideData_) object.sideData_ = std::make_unique<UiObjectInfo>();
  return static_cast<UiObjectInfo&>(*object.sideData_);
}

template <class Fn>
void UiIndex::Change(const Component* c, Fn&& fn) {
  fn(InfoOf(c));
}

const UiObjectInfo* UiIndex::Find(const SceneObject& object) {
  const auto* info = static_cast<const UiObjectInfo*>(object.sideData_.get());
  return info && !info->Empty() ? info : nullptr;
}

void UiIndex::Add(Canvas* c) {
  Change(c, [c](UiObjectInfo& i) { i.canvas = c; });
}
void UiIndex::Remove(Canvas* c) {
  Change(c, [c](UiObjectInfo& i) {
    if (i.canvas == c) i.canvas = nullptr;
  });
}
void UiIndex::Add(RectMask* m) {
  Change(m, [m](UiObjectInfo& i) { i.mask = m; });
}
void UiIndex::Remove(RectMask* m) {
  Change(m, [m](UiObjectInfo& i) {
    if (i.mask == m) i.mask = nullptr;
  });
}
void UiIndex::Add(CanvasGroup* g) {
  Change(g, [g](UiObjectInfo& i) { AddTo(i.groups, g); });
}
void UiIndex::Remove(CanvasGroup* g) {
  Change(g, [g](UiObjectInfo& i) { std::erase(i.groups, g); });
}
void UiIndex::Add(Graphic* g) {
  Change(g, [g](UiObjectInfo& i) { AddTo(i.graphics, g); });
}
void UiIndex::Remove(Graphic* g) {
  Change(g, [g](UiObjectInfo& i) { std::erase(i.graphics, g); });
}
void UiIndex::Add(WorldRenderer* w) {
  Change(w, [w](UiObjectInfo& i) { AddTo(i.worlds, w); });
}
void UiIndex::Remove(WorldRenderer* w) {
  Change(w, [w](UiObjectInfo& i) { std::erase(i.worlds, w); });
}

}  // namespace engine
