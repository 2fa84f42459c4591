#pragma once

#include "engine/core/Behavior.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// An orthographic camera looking down the z axis at the world plane. `orthographicSize` is half the
// height of the view in world units; with the default 640 one world unit is one reference pixel of
// the 720x1280 screen. Cameras draw in `depth` order (lower first); the first one clears the screen.
// Screen points are in pixels from the lower left corner.
class Camera : public Behavior {
  SKY_COMPONENT(Camera)

 public:
  float orthographicSize = 640.0f;
  int depth = 0;
  Color backgroundColor = Color::FromBytes(12, 16, 40);

  Affine2D WorldToScreenMatrix() const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // The world point on the plane z = `z` under a screen point.
  Vector3 ScreenToWorldPoint(Vector2 screen, float z = 0.0f) const;

  // The camera tagged "MainCamera", else the first active camera by depth; nullptr when none.
  static Camera* Main();

  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
