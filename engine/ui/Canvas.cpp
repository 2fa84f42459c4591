/*
 * Keeps a root canvas matched to the screen by rewriting its rectangle's anchors, pivot, size,
 * scale, rotation and position. FitAll picks one scene's canvases from the registry that OnEnable
 * and OnDisable maintain. FitToScreen then takes the scale from a CanvasScaler on the same object
 * and the placement from ViewCamera, and leaves nested canvases alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Registry.h"
#include "engine/ui/UiIndex.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(Canvas);

void Canvas::SetSortingLayerName(std::string name) {
  sortingLayer_ = std::move(name);
  // The index is cached beside the name, so both must change together; Bind calls this method for
  // that reason.
  layerIndex_ = SortingLayers::Index(sortingLayer_);
}

Camera* Canvas::ViewCamera() const {
  // Its own camera counts only while active and enabled; otherwise a nested canvas asks one above
  // it, recursively.
  Camera* camera = camera_.Get();
  if (camera && camera->IsActiveAndEnabled()) return camera;
  if (!IsRootCanvas()) {
    if (Transform* parent = GetTransform().Parent()) {
      if (auto* outer = parent->GetObject().GetComponentInParent<Canvas>()) return outer->ViewCamera();
    }
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  // Starts at the parent so the canvas does not count itself; disabled canvases above do not stop
  // it from being a root.
  for (Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
    for (Canvas* c : t->GetObject().GetComponents<Canvas>()) {
      if (c->Enabled()) return false;
    }
  }
  return true;
}

bool Canvas::IsSortRoot() const { return overrideSorting || IsRootCanvas(); }

void Canvas::OnCreate() {
  // FitToScreen returns early without a UiRect.
  if (!dynamic_cast<UiRect*>(&GetTransform())) GetObject().AddComponent<UiRect>();
}

void Canvas::FitToScreen() {
  auto* rect = dynamic_cast<UiRect*>(&GetTransform());
  if (!rect || !IsRootCanvas()) return;
  const Screen& screen = Engine::Current().GetScreen();
  const auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler ? scaler->ScaleFor(screen) : 1.0f;
  // Negated so that NaN falls back to 1 too, as the factor is a divisor below.
  if (!(scaleFactor_ > 0.0f)) scaleFactor_ = 1.0f;
  const Vector2 size{static_cast<float>(screen.width) / scaleFactor_, static_cast<float>(screen.height) / scaleFactor_};
  Vector3 position{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0};
  // Overlay: world units are screen pixels.
  float worldPerUnit = scaleFactor_;
  if (Camera* camera = ViewCamera()) {
    const Vector3 c = camera->GetTransform().Position();
    position = {c.x, c.y, 0};
    // The view is twice orthographicSize tall: 1280 pixels at size 5 give 128 pixels per world
    // unit, so scale factor 2 makes a canvas unit 2 / 128 world units.
    const float pixelsPerWorld = static_cast<float>(screen.height) / (2.0f * camera->orthographicSize);
    worldPerUnit = scaleFactor_ / pixelsPerWorld;
  }
  if (rect->AnchorMin() != Vector2{0.5f, 0.5f} || rect->AnchorMax() != Vector2{0.5f, 0.5f}) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
  Vector3 parentScale{1, 1, 1};
  if (Transform* parent = rect->Parent()) parentScale = parent->LossyScale();
  // Dividing cancels the parent's scale; a zero axis is left undivided.
  const Vector3 scale{parentScale.x != 0 ? worldPerUnit / parentScale.x : worldPerUnit,
                      parentScale.y != 0 ? worldPerUnit / parentScale.y : worldPerUnit, 1};
  if (rect->LocalScale() != scale) rect->SetLocalScale(scale);
  if (rect->Rotation() != 0.0f) rect->SetRotation(0.0f);
  const Vector3 now = rect->Position();
  // Only x and y are fitted; z keeps its value.
  if (now.x != position.x || now.y != position.y) rect->SetPosition({position.x, position.y, now.z});
}

void Canvas::OnEnable() {
  Registry<Canvas>::Add(this);
  UiIndex::Add(this);
}
void Canvas::OnDisable() {
  Registry<Canvas>::Remove(this);
  UiIndex::Remove(this);
}

void Canvas::FitAll(Scene& scene) {
  const std::vector<Canvas*> canvases = Registry<Canvas>::All();
  for (Canvas* canvas : canvases) {
    if (&canvas->GetObject().GetScene() == &scene) canvas->FitToScreen();
  }
}

void Canvas::Bind(Fields& f) {
  std::string layer = sortingLayer_;
  f.Value("sortingLayer", layer);
  if (f.IsReading() && layer != sortingLayer_) SetSortingLayerName(layer);
  f.Value("sortingOrder", sortingOrder);
  f.Value("overrideSorting", overrideSorting);
  f.Ref("camera", camera_);
}

}  // namespace engine
