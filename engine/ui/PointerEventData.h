#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };
NLOHMANN_JSON_SERIALIZE_ENUM(PointerButton, {{PointerButton::Left, "Left"},
                                             {PointerButton::Right, "Right"},
                                             {PointerButton::Middle, "Middle"}})

// What a pointer ray hit: the topmost graphic that catches rays, in its view.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<Camera> camera;  // null for overlay canvases
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

// One pointer's state, handed to every pointer handler. Mouse buttons are pointers -1 (left), -2
// (right) and -3 (middle); touches are 0 and up. Positions are screen pixels from the lower left.
struct PointerEventData {
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  // The camera of the canvas pressed (null: an overlay canvas); use it to turn positions into world points.
  Ref<Camera> pressEventCamera;
  Ref<Camera> enterEventCamera;
  // The object under the pointer now (during a drag: what lies under the dragged thing) and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  Ref<SceneObject> lastPress;
  std::vector<Ref<SceneObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool pressed = false;
  int clickCount = 0;
  double clickTime = 0;
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
};

}  // namespace engine
