#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace engine {

// The arithmetic every tween runs on, for code that animates many objects itself and must show the
// very values a tween would.

// The eased progress of a tween without delay or loops `t` seconds (t >= 0) after its start: exactly
// 1 from its end on.
inline float TweenProgress(double t, double duration, Ease ease) {
  return t >= duration ? 1.0f : EaseValue(ease, static_cast<float>(t / duration));
}

// The value at an eased progress; the ends are exact.
template <class T>
T TweenLerp(const T& from, const T& to, float progress) {
  if (progress == 1.0f) return to;
  if (progress == 0.0f) return from;
  return from + (to - from) * progress;
}
template <>
inline Color TweenLerp(const Color& from, const Color& to, float progress) {
  if (progress == 1.0f) return to;
  if (progress == 0.0f) return from;
  return Color::Lerp(from, to, progress);
}

// Start times of a timeline laid out the way `Sequence` lays out its children.
class TweenTimeline {
 public:
  // After everything so far; answers the start.
  double Append(float duration) {
    lastStart_ = end_;
    return Join(duration);
  }
  // At the start of the last appended one.
  double Join(float duration) {
    end_ = std::max(end_, lastStart_ + static_cast<double>(std::max(0.0f, duration)));
    return lastStart_;
  }
  void AppendInterval(float seconds) { end_ += std::max(0.0f, seconds); }
  double End() const { return end_; }

 private:
  double end_ = 0.0;
  double lastStart_ = 0.0;
};

// One tween of a chain on one value: `at` seconds into the timeline it goes in `duration` seconds from
// where the link before it ended (the chain's start value for the first) to `to`.
template <class T>
struct TweenLink {
  double at = 0.0;
  double duration = 0.0;
  T to{};
};

// The value a chain shows `elapsed` seconds into a timeline of `end` seconds, as a sequence of those
// tweens shows it; none before the first link starts (the value is then left alone).
template <class T>
std::optional<T> TweenChainValue(std::span<const TweenLink<T>> links, const T& start, double elapsed, double end,
                                 Ease ease) {
  // A sequence stops its clock at its end.
  const double local = std::min(elapsed, end);
  const TweenLink<T>* current = nullptr;
  const T* from = &start;
  for (const TweenLink<T>& link : links) {
    if (local < link.at) break;
    if (current) from = &current->to;
    current = &link;
  }
  if (!current) return std::nullopt;
  const double t = std::min(local - current->at, current->duration);
  return TweenLerp(*from, current->to, TweenProgress(t, current->duration, ease));
}

}  // namespace engine
