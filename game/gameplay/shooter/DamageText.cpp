/*
 * Animates damage numbers by computing scale, place and alpha from the elapsed time. SetContent
 * fills the label, fixes the start and the two stops, and enters the text in one shared
 * FrameAnimations. Advance then handles one frame and returns whether more are to come; at the end
 * it gives the text back to the pool. The timing comes from MotionOf and is shared by all texts of
 * a type.
 */
#include "game/gameplay/shooter/DamageText.h"

#include <array>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/tween/TweenMath.h"
#include "game/framework/pool/PoolManager.h"
#include "game/gameplay/shooter/LevelManager.h"

SKY_REGISTER_COMPONENT(DamageText);

namespace {

using engine::TweenLink;

constexpr engine::Ease kEase = engine::Ease::OutQuad;

// The animation of one type: its scale steps, its two moves (the first from 0, none when it lasts 0 s;
// the fade runs with the second), and its end, when the text goes back to the pool.
struct Motion {
  float startScale = 1.0f;
  // Each link holds a start time, a duration and the value to reach. The fighter's pulse fills all
  // four slots, the cannon's motion two; `scaleSteps` counts those in use.
  std::array<TweenLink<float>, 4> scale{};
  size_t scaleSteps = 0;
  double firstMove = 0.0;
  double lastMoveAt = 0.0;
  double lastMove = 0.0;
  double end = 0.0;

  // The span points into this Motion, which must outlive it; the statics in MotionOf do.
  std::span<const TweenLink<float>> ScaleSteps() const { return {scale.data(), scaleSteps}; }
};

// Bullet hits: pop out to one side and up while growing, hold, then drift down and out while fading.
Motion CannonMotion() {
  Motion m;
  m.startScale = 0.8f;
  engine::TweenTimeline timeline;
  m.firstMove = 0.3f;
  // Append returns the time at which the step begins. Here the scale reaches 1.3 at 0.3 s, holds
  // until 0.4, and shrinks to 1.2 by 0.7, the end.
  m.scale[m.scaleSteps++] = {timeline.Append(0.3f), 0.3f, 1.3f};
  timeline.AppendInterval(0.1f);
  m.lastMove = 0.3f;
  m.lastMoveAt = timeline.Append(0.3f);
  m.scale[m.scaleSteps++] = {m.lastMoveAt, 0.3f, 1.2f};
  m.end = timeline.End();
  return m;
}

// The hero's hits: pulse in place, hold, then rise while fading.
Motion FighterMotion() {
  Motion m;
  engine::TweenTimeline timeline;
  constexpr std::array<std::pair<float, float>, 4> kPulse{{{1.8f, 0.1f}, {1.5f, 0.15f}, {1.7f, 0.05f}, {1.6f, 0.05f}}};
  // The four pulses take 0.35 s in all; after the pause the rise runs from 0.45 to 0.65.
  // `firstMove` stays 0, so nothing moves before that.
  for (const auto& [to, seconds] : kPulse) m.scale[m.scaleSteps++] = {timeline.Append(seconds), seconds, to};
  timeline.AppendInterval(0.1f);
  m.lastMove = 0.2f;
  m.lastMoveAt = timeline.Append(0.2f);
  m.end = timeline.End();
  return m;
}

const Motion& MotionOf(DamageTextType type) {
  static const Motion cannon = CannonMotion();
  static const Motion fighter = FighterMotion();
  return type == DamageTextType::Cannon ? cannon : fighter;
}

engine::FrameAnimations& Animations() {
  static engine::FrameAnimations animations;
  return animations;
}

}  // namespace

void DamageText::Bind(engine::Fields& f) {
  BasePoolObject::Bind(f);
  f.Ref("text", text);
  f.Value("fonts", fonts);
  f.Value("fontType", fontType);
}

void DamageText::SetContent(DamageTextType type, std::string content, engine::Vector3 position) {
  engine::Transform& t = GetTransform();
  LevelManager::PutOnLayer(t, LevelManager::Layer::Effects);
  t.SetPosition(position);
  if (engine::Text* label = text.Get()) {
    // Also brings back the opacity that the last fade took away.
    label->SetColor(engine::Color::White());
    const auto font = static_cast<size_t>(type);
    // The type's number is the index into `fonts`; a type beyond the list keeps the label's
    // present font.
    if (font < fonts.size()) label->SetFont(fonts[font]);
    label->SetText(std::move(content));
  }

  type_ = type;
  elapsed_ = 0.0;
  // Read only after the layer and world position are set, as the local position depends on the
  // parent. Both stops are local too.
  start_ = t.LocalPosition();
  if (type == DamageTextType::Cannon) {
    engine::Random& random = engine::Engine::Current().GetRandom();
    const bool left = random.Range(0, 2) == 1;
    const int rise = random.Range(20, 150);
    const float side = left ? -1.0f : 1.0f;
    // Going left with a rise of 100, a text at (0, 0) heads for (-30, 100) and then (-60, 0), so
    // it sinks back to its starting height while moving further out.
    firstStop_ = {start_.x + side * 30.0f, start_.y + static_cast<float>(rise), start_.z};
    lastStop_ = {start_.x + side * 60.0f, start_.y, start_.z};
  } else {
    firstStop_ = start_;
    lastStop_ = {start_.x, start_.y + 80.0f, start_.z};
  }
  // Set at once, because a reused text still has its last scale and Advance has not run yet.
  t.SetLocalScale(MotionOf(type).startScale);
  // A restart begins a new animation from its first frame.
  Animations().Stop(*this);
  Animations().Start(*this);
}

bool DamageText::Advance(float delta) {
  if (!IsSpawned()) return false;
  const Motion& m = MotionOf(type_);
  elapsed_ += delta;
  engine::Transform& t = GetTransform();
  // An empty result leaves the scale as it is; place and alpha below work the same way.
  if (const auto scale = engine::TweenChainValue(m.ScaleSteps(), m.startScale, elapsed_, m.end, kEase)) {
    t.SetLocalScale(*scale);
  }
  // For the fighter the first link lasts 0 s and ends at the start, so it has no effect.
  const std::array<TweenLink<engine::Vector3>, 2> path{
      {{0.0, m.firstMove, firstStop_}, {m.lastMoveAt, m.lastMove, lastStop_}}};
  if (const auto place = engine::TweenChainValue<engine::Vector3>(path, start_, elapsed_, m.end, kEase)) {
    t.SetLocalPosition(*place);
  }
  if (engine::Text* label = text.Get()) {
    // The fade shares the second move's time: for the cannon, alpha falls from 1 to 0 between 0.4
    // and 0.7 s.
    const std::array<TweenLink<float>, 1> fade{{{m.lastMoveAt, m.lastMove, 0.0f}}};
    if (const auto alpha = engine::TweenChainValue<float>(fade, 1.0f, elapsed_, m.end, kEase)) label->SetAlpha(*alpha);
  }
  // Tested after the values are applied, so the last frame is still drawn from the clock before
  // the text leaves.
  if (elapsed_ < m.end) return true;
  if (PoolManager* pools = PoolManager::Instance()) pools->Despawn(this);
  return false;
}

// A text may be taken back before its motion ends, and must then no longer be advanced.
void DamageText::OnDespawn() { Animations().Stop(*this); }

void DamageText::OnDestroy() { Animations().Stop(*this); }
