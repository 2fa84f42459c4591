/*
 * Sets the scaler's match once, at start, from the screen's width divided by its height.
 */
#include "game/framework/ui/CanvasScalerAdapt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

SKY_REGISTER_COMPONENT(CanvasScalerAdapt);

void CanvasScalerAdapt::Bind(engine::Fields& f) {
  f.Ref("canvasScaler", canvasScaler);
  f.Value("phoneMatchWidthOrHeight", phoneMatchWidthOrHeight);
  f.Value("padMatchWidthOrHeight", padMatchWidthOrHeight);
}

void CanvasScalerAdapt::OnStart() {
  if (!canvasScaler) return;
  const engine::Screen& screen = engine::Engine::Current().GetScreen();
  // The casts keep the fraction: 1080 x 1920 gives 0.5625 and takes the phone value, 1536 x 2048
  // gives 0.75 and takes the pad value.
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  canvasScaler->SetMatchWidthOrHeight(aspect <= kPhoneAspect ? phoneMatchWidthOrHeight : padMatchWidthOrHeight);
}
