#pragma once

#include <string>

#include "engine/core/Behavior.h"

// A close button that shows up late: each time it is enabled, its button and its child "Text" stay
// off for 3 seconds.
class DelayCancel : public engine::Behavior {
  SKY_COMPONENT(DelayCancel)

 public:
  static constexpr float kDelay = 3.0f;
  std::string context;

  void Bind(engine::Fields& f) override;

 protected:
  void OnEnable() override;

 private:
  void Show(bool on);
};
