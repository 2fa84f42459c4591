/*
 * Attaches UI components to their scene object's sideData_, so that they can be looked up from the
 * object itself. Add and Remove reach the record through InfoOf, which creates it when needed,
 * while Find only reads.
 */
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
  // Adding the same item twice keeps one entry.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

UiObjectInfo& UiIndex::InfoOf(const Component* c) {
  SceneObject& object = c->GetObject();
  if (!object.sideData_) object.sideData_ = std::make_unique<UiObjectInfo>();
  // The cast is unchecked, so sideData_ must hold nothing but a UiObjectInfo.
  return static_cast<UiObjectInfo&>(*object.sideData_);
}

const UiObjectInfo* UiIndex::Find(const SceneObject& object) {
  const auto* info = static_cast<const UiObjectInfo*>(object.sideData_.get());
  // A record with nothing left in it counts as none, so callers get null in both cases.
  return info && !info->Empty() ? info : nullptr;
}

void UiIndex::Add(Canvas* c) { InfoOf(c).canvas = c; }
void UiIndex::Remove(Canvas* c) {
  UiObjectInfo& i = InfoOf(c);
  // Cleared only if it is still this canvas; a later Add may have put another in the single slot.
  if (i.canvas == c) i.canvas = nullptr;
}
void UiIndex::Add(RectMask* m) { InfoOf(m).mask = m; }
void UiIndex::Remove(RectMask* m) {
  UiObjectInfo& i = InfoOf(m);
  if (i.mask == m) i.mask = nullptr;
}
void UiIndex::Add(CanvasGroup* g) { AddTo(InfoOf(g).groups, g); }
void UiIndex::Remove(CanvasGroup* g) { std::erase(InfoOf(g).groups, g); }
void UiIndex::Add(Graphic* g) { AddTo(InfoOf(g).graphics, g); }
void UiIndex::Remove(Graphic* g) { std::erase(InfoOf(g).graphics, g); }
void UiIndex::Add(WorldRenderer* w) { AddTo(InfoOf(w).worlds, w); }
void UiIndex::Remove(WorldRenderer* w) { std::erase(InfoOf(w).worlds, w); }

}  // namespace engine
