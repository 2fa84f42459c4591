#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class SceneObject;
class WorldRenderer;

// What each object holds of the UI, kept up to date by the components' enable and disable callbacks
// (disable always runs before a component dies), so that building a frame asks no type questions.
struct UiObjectInfo : ObjectSideData {
  Canvas* canvas = nullptr;
  RectMask* mask = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
  std::vector<WorldRenderer*> worlds;
  bool Empty() const { return !canvas && !mask && groups.empty() && graphics.empty() && worlds.empty(); }
  void Prefetch() const override {
    __builtin_prefetch(groups.data());
    __builtin_prefetch(graphics.data());
    __builtin_prefetch(worlds.data());
  }
};

class UiIndex {
 public:
  // An object keeps its lists once made (empty while nothing is enabled), so that pooled objects
  // switched on and off allocate nothing.
  // nullptr when the object holds nothing enabled of these kinds.
  static const UiObjectInfo* Find(const SceneObject& object);
  static void Add(Canvas* c);
  static void Remove(Canvas* c);
  static void Add(RectMask* m);
  static void Remove(RectMask* m);
  static void Add(CanvasGroup* g);
  static void Remove(CanvasGroup* g);
  static void Add(Graphic* g);
  static void Remove(Graphic* g);
  static void Add(WorldRenderer* w);
  static void Remove(WorldRenderer* w);

 private:
  static UiObjectInfo& InfoOf(const Component* c);
};

}  // namespace engine
