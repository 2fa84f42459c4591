/*
 * Builds tweens by handing Tweens::To a target, a getter, a setter, the end value and the
 * duration. Values are written through the component's own setters, except for the canvas group,
 * whose alpha is a plain field.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A tween never outlives its target, so capturing the target by reference is safe.
Tween UiTweens::Fade(Graphic& g, float to, float duration) {
  return Tweens::To(
      g, [&g] { return g.GetAlpha(); }, [&g](float a) { g.SetAlpha(a); }, to, duration);
}

Tween UiTweens::ColorTo(Graphic& g, Color to, float duration) {
  // This writes the whole colour, alpha included, so it competes with a Fade running on the same
  // graphic.
  return Tweens::To(
      g, [&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, to, duration);
}

Tween UiTweens::Fade(CanvasGroup& group, float to, float duration) {
  return Tweens::To(
      group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, duration);
}

Tween UiTweens::FillAmount(Image& image, float to, float duration) {
  return Tweens::To(
      image, [&image] { return image.GetFillAmount(); }, [&image](float v) { image.SetFillAmount(v); }, to, duration);
}

Tween UiTweens::AnchorPos(UiRect& rect, Vector2 to, float duration) {
  // Each step goes through SetAnchoredPosition and so lays the rectangle out again.
  return Tweens::To(
      rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vector2 v) { rect.SetAnchoredPosition(v); }, to,
      duration);
}

Tween UiTweens::SizeDelta(UiRect& rect, Vector2 to, float duration) {
  // Each step that changes the size also lays out the child rectangles.
  return Tweens::To(
      rect, [&rect] { return rect.SizeDelta(); }, [&rect](Vector2 v) { rect.SetSizeDelta(v); }, to, duration);
}

}  // namespace engine
