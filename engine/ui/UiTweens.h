#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class UiRect;

// Tweens of UI values, bound to their target like every tween (they die with it and
// `Tweens::Kill(target)` stops them).
class UiTweens {
 public:
  // The alpha of an image's or a text's colour.
  static Tween Fade(Graphic& graphic, float to, float duration);
  static Tween ColorTo(Graphic& graphic, Color to, float duration);
  static Tween Fade(CanvasGroup& group, float to, float duration);
  static Tween FillAmount(Image& image, float to, float duration);
  static Tween AnchorPos(UiRect& rect, Vector2 to, float duration);
  static Tween SizeDelta(UiRect& rect, Vector2 to, float duration);
};

}  // namespace engine
