/*
 * Flattens a scene into the ordered entries of one frame. Build sets up the views, overlay first
 * and then the scene's cameras by depth. Builder walks the object tree and collects entries into
 * items, runs that are sorted as a whole and then joined. Visit hands alpha, input flags and clip
 * down the tree, so a graphic's entry carries the combined state of its ancestors.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Registry.h"
#include "engine/ui/UiIndex.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

struct Item {
  int rank = 0;  // the view's place: cameras by depth, the overlay last
  int layer = 0;
  int order = 0;
  size_t seq = 0;
  int view = 0;
  std::vector<FrameEntry> entries;
};

FrameEntry WorldEntry(Renderable* renderable, int view) {
  FrameEntry e;
  e.renderable = renderable;
  e.view = view;
  return e;
}

// State inherited from the ancestors. It is passed by value, so a change reaches an object's
// descendants but not its siblings.
struct Walk {
  float alpha = 1.0f;
  bool raycast = true;
  bool interactable = true;
  bool hasClip = false;
  Rect clip;
};

class Builder {
 public:
  Builder(std::vector<FrameView>& views, std::vector<int>& ranks) : views_(views), ranks_(ranks) {}

  void Visit(Transform& t, Walk walk, Item* item) {
    SceneObject& object = t.GetObject();
    if (!object.ActiveSelf()) return;
    const UiObjectInfo* info = UiIndex::Find(object);
    RectMask* mask = nullptr;
    if (info) {
      for (CanvasGroup* group : info->groups) {
        // A group normally multiplies: 0.5 under 0.5 gives 0.25. One that ignores its parents
        // starts over, giving 0.5, and can also turn input back on.
        if (group->ignoreParentGroups) {
          walk.alpha = group->alpha;
          walk.raycast = group->blocksRaycasts;
          walk.interactable = group->interactable;
        } else {
          walk.alpha *= group->alpha;
          walk.raycast = walk.raycast && group->blocksRaycasts;
          walk.interactable = walk.interactable && group->interactable;
        }
      }
      mask = info->mask;
      Canvas* canvas = info->canvas;
      // A nested canvas without its own sorting keeps drawing into the enclosing canvas's item.
      if (canvas && (item == nullptr || canvas->overrideSorting)) {
        item = NewItem(ViewOf(canvas->ViewCamera()), canvas->SortingLayerIndex(), canvas->sortingOrder);
      }
      for (WorldRenderer* world : info->worlds) {
        // World renderers sort on their own, so each gets a separate item: in the canvas's view
        // when under one, else once per camera and never in the overlay.
        if (item) {
          NewItem(item->view, world->SortingLayerIndex(), world->sortingOrder)
              ->entries.push_back(WorldEntry(world, item->view));
        } else {
          for (size_t v = 1; v < views_.size(); ++v) {
            NewItem(static_cast<int>(v), world->SortingLayerIndex(), world->sortingOrder)
                ->entries.push_back(WorldEntry(world, static_cast<int>(v)));
          }
        }
      }
      if (item) {
        for (Graphic* graphic : info->graphics) {
          item->entries.push_back({graphic, item->view, walk.hasClip, walk.clip, walk.alpha,
                                   walk.raycast && graphic->raycastTarget, walk.interactable});
        }
      }
    }
    // Comes after the graphics above, so a mask clips its descendants but not its own object's
    // graphics.
    if (item && mask) {
      if (auto* rect = dynamic_cast<UiRect*>(&t)) {
        const Affine2D m = views_[static_cast<size_t>(item->view)].toScreen * rect->WorldMatrix();
        const Rect r = rect->GetRect();
        // The clip is upright: a rotated mask clips to the box around its four corners.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (Vector2 p : {Vector2{r.XMin(), r.YMin()}, Vector2{r.XMax(), r.YMin()}, Vector2{r.XMax(), r.YMax()},
                          Vector2{r.XMin(), r.YMax()}}) {
          const Vector2 s = m.Apply(Vector3{p.x, p.y, 0}).XY();
          x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        if (walk.hasClip) {
          x0 = std::max(x0, walk.clip.XMin()), y0 = std::max(y0, walk.clip.YMin());
          x1 = std::min(x1, walk.clip.XMax()), y1 = std::min(y1, walk.clip.YMax());
        }
        walk.hasClip = true;
        // Masks that do not meet give an empty clip, not none: 0..100 against 150..200 leaves x0
        // 150 and x1 100, so width 0.
        walk.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
      }
    }
    for (Transform* child : t.Children()) Visit(*child, walk, item);
  }

  std::deque<Item>& Items() { return items_; }

 private:
  int ViewOf(const Camera* camera) const {
    for (size_t v = 1; v < views_.size(); ++v) {
      if (views_[v].camera == camera) return static_cast<int>(v);
    }
    // No camera, or one outside this scene's list, means the overlay.
    return 0;
  }

  Item* NewItem(int view, int layer, int order) {
    Item& item = items_.emplace_back();
    item.view = view;
    item.rank = ranks_[static_cast<size_t>(view)];
    item.layer = layer;
    item.order = order;
    // Creation order, which breaks ties in tree order; std::sort alone is not stable.
    item.seq = items_.size();
    return &item;
  }

  std::vector<FrameView>& views_;
  std::vector<int>& ranks_;
  // A deque, because Visit holds Item pointers while more items are added; growth at the end
  // leaves them valid, unlike in a vector.
  std::deque<Item> items_;
};

}  // namespace

void Frame::Build(Scene& scene) {
  UpdateCanvases(scene);
  views_.clear();
  entries_.clear();
  views_.push_back({nullptr, Affine2D{}});
  std::vector<Camera*> cameras;
  for (Camera* c : Registry<Camera>::All()) {
    if (c->IsAlive() && &c->GetObject().GetScene() == &scene) cameras.push_back(c);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Parallel to views_: with two cameras the ranks are 2, 0, 1, so the overlay at index 0 is drawn
  // last.
  std::vector<int> ranks{static_cast<int>(cameras.size())};
  for (size_t i = 0; i < cameras.size(); ++i) {
    views_.push_back({cameras[i], cameras[i]->WorldToScreenMatrix()});
    ranks.push_back(static_cast<int>(i));
  }
  clear_ = cameras.empty() ? Color::Black() : cameras.front()->backgroundColor;

  Builder builder(views_, ranks);
  for (SceneObject* root : scene.RootObjects()) builder.Visit(root->GetTransform(), Walk{}, nullptr);
  std::deque<Item>& items = builder.Items();
  std::vector<Item*> sorted;
  sorted.reserve(items.size());
  for (Item& item : items) sorted.push_back(&item);
  std::sort(sorted.begin(), sorted.end(), [](const Item* a, const Item* b) {
    if (a->rank != b->rank) return a->rank < b->rank;
    if (a->layer != b->layer) return a->layer < b->layer;
    if (a->order != b->order) return a->order < b->order;
    return a->seq < b->seq;
  });
  for (Item* item : sorted) entries_.insert(entries_.end(), item->entries.begin(), item->entries.end());
}

}  // namespace engine
