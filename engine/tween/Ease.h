#pragma once

namespace engine {

// Easing curves (Robert Penner's equations, as common tween libraries define them). Back eases use
// the usual overshoot of 1.70158; elastic eases a period of 0.3.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction for a time fraction `t` in [0, 1]; every curve maps 0 to 0 and 1 to 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
