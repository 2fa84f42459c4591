/*
 * Turns the object a little each frame; multiplying by the frame time keeps the rate independent
 * of the frame rate: 50 degrees a second over 0.02 seconds is 1 degree.
 */
#include "game/framework/ui/ObjectRotate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

SKY_REGISTER_COMPONENT(ObjectRotate);

void ObjectRotate::Bind(engine::Fields& f) {
  f.Value("speed", speed);
  f.Value("isReverse", isReverse);
}

void ObjectRotate::Update() {
  const float step = speed * engine::Engine::Current().GetTime().DeltaTime();
  engine::Transform& t = GetTransform();
  t.SetLocalRotation(t.LocalRotation() + (isReverse ? step : -step));
}
