#pragma once

#include "engine/core/Behavior.h"

namespace engine {

// A transparency group: its alpha multiplies every graphic below it; `interactable` false makes the
// selectables below it inert; `blocksRaycasts` false lets pointer rays pass through its graphics.
class CanvasGroup : public Behavior {
  SKY_COMPONENT(CanvasGroup)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Ignores the groups above it.
  bool ignoreParentGroups = false;

  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
