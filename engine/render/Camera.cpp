/*
 * Maps between world units and screen pixels from the camera's position and view size alone, and
 * picks the main camera from the registry that enabling and disabling keep up to date. Both point
 * conversions rest on the one matrix, so a change to it moves drawing and picking together.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/Registry.h"

namespace engine {

SKY_REGISTER_COMPONENT(Camera);

Affine2D Camera::WorldToScreenMatrix() const {
  const Screen& screen = Engine::Current().GetScreen();
  // Keeps the divisor below positive for a zero or negative size.
  const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  const float scale = static_cast<float>(screen.height) / (2.0f * size);
  const Vector3 p = GetTransform().Position();
  Affine2D m;
  m.a = m.d = scale;
  // Puts the camera's own position at the middle of the screen: width 720, scale 1 and p.x 100
  // give tx 260, and 100 + 260 is 360.
  m.tx = static_cast<float>(screen.width) * 0.5f - p.x * scale;
  m.ty = static_cast<float>(screen.height) * 0.5f - p.y * scale;
  return m;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenMatrix().Apply(world).XY(); }

Vector3 Camera::ScreenToWorldPoint(Vector2 screen, float z) const {
  Vector3 p = WorldToScreenMatrix().Inverse().Apply(Vector3{screen.x, screen.y, 0});
  p.z = z;
  return p;
}

Camera* Camera::Main() {
  Engine* engine = Engine::TryCurrent();
  if (!engine) return nullptr;
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* c : Registry<Camera>::All()) {
    if (&c->GetObject().GetScene() != &engine->GetScene()) continue;
    if (!tagged && c->GetObject().CompareTag("MainCamera")) tagged = c;
    if (!first || c->depth < first->depth) first = c;
  }
  return tagged ? tagged : first;
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

void Camera::Bind(Fields& f) {
  f.Value("orthographicSize", orthographicSize);
  f.Value("depth", depth);
  f.Value("backgroundColor", backgroundColor);
}

}  // namespace engine
