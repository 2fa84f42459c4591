/*
 * Plays named, timed animations on numbered tracks and shows them by scaling one sprite, or as a
 * labelled box when there is none. SetAnimation fills a track at once, while AddAnimation queues
 * behind what is there. Update advances the times in tracks_, moves waiting entries over from
 * queued_ and then reports completions. Draw takes its size from PoseScale, which reads those same
 * times. Both maps are keyed by track number.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

SKY_REGISTER_COMPONENT(SkeletonGraphic);

void to_json(Json& j, const SkeletonGraphic::AnimationData& a) { j = Json{{"name", a.name}, {"duration", a.duration}}; }

void from_json(const Json& j, SkeletonGraphic::AnimationData& a) {
  // The name is required and its absence throws; a missing duration becomes 1 second.
  a.name = j.at("name").get<std::string>();
  a.duration = j.value("duration", 1.0f);
}

// Among duplicate names the first one wins. The result points into animations_, so it must not be
// kept across a change to that list.
const SkeletonGraphic::AnimationData* SkeletonGraphic::Find(std::string_view name) const {
  for (const AnimationData& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

bool SkeletonGraphic::HasAnimation(std::string_view name) const { return Find(name) != nullptr; }

const SkeletonGraphic::TrackEntry* SkeletonGraphic::SetAnimation(int track, std::string_view animation, bool loop) {
  const AnimationData* a = Find(animation);
  if (!a) {
    Log::Warningf("skeleton on '{}' has no animation \"{}\"", Name(), animation);
    return nullptr;
  }
  // Reached only for a known animation, so a wrong name leaves both the track and its queue as
  // they were.
  queued_[track].clear();
  TrackEntry& e = tracks_[track];
  e = TrackEntry{a->name, a->duration, 0, 0, loop, false};
  // Keeps OnEnable from putting the starting animation over one chosen earlier, and from
  // restarting it each time the component is enabled again.
  started_ = true;
  return &e;
}

const SkeletonGraphic::TrackEntry* SkeletonGraphic::AddAnimation(int track, std::string_view animation, bool loop,
                                                                 float delay) {
  // With nothing on the track there is nothing to wait for, so the animation goes straight in and
  // just its delay holds it back.
  if (!tracks_.count(track)) {
    const TrackEntry* e = SetAnimation(track, animation, loop);
    if (e) tracks_[track].delay = delay;
    return e;
  }
  const AnimationData* a = Find(animation);
  if (!a) {
    Log::Warningf("skeleton on '{}' has no animation \"{}\"", Name(), animation);
    return nullptr;
  }
  queued_[track].push_back(TrackEntry{a->name, a->duration, 0, delay, loop, false});
  // Points at the queue slot, which is destroyed when Update copies the entry to its track; from
  // then on GetCurrent gives the live entry.
  return &queued_[track].back();
}

const SkeletonGraphic::TrackEntry* SkeletonGraphic::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonGraphic::ClearTrack(int track) {
  tracks_.erase(track);
  queued_.erase(track);
}

void SkeletonGraphic::ClearTracks() {
  tracks_.clear();
  queued_.clear();
}

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  if (!started_ && !startingAnimation_.empty()) SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonGraphic::Update() {
  const float dt = Engine::Current().GetTime().DeltaTime() * timeScale;
  std::vector<std::string> completed;
  for (auto& [track, e] : tracks_) {
    if (e.delay > 0) {
      e.delay -= dt;
      if (e.delay > 0) continue;
    }
    const float before = e.time;
    e.time += dt;
    // Without a length there is no end to report, and the divisions below would be by zero.
    if (e.duration <= 0) continue;
    if (e.loop) {
      // Time keeps growing over the loops, so a rise in the number of whole passes marks an end:
      // with a duration of 1.2, going from 1.1 to 1.3 takes it from 0 to 1. Several passes in one
      // step are reported once.
      if (static_cast<int>(e.time / e.duration) > static_cast<int>(before / e.duration))
        completed.push_back(e.animation);
    } else if (!e.complete && e.time >= e.duration) {
      e.complete = true;
      completed.push_back(e.animation);
    }
  }
  // Queued animations take over once the current one is done.
  for (auto& [track, queue] : queued_) {
    if (queue.empty()) continue;
    auto it = tracks_.find(track);
    // A looping animation never sets `complete`; it gives way once it has played through at least
    // once. The new entry brings its own delay, which counts down from the next Update.
    if (it == tracks_.end() || it->second.complete || (it->second.loop && it->second.time >= it->second.duration)) {
      tracks_[track] = queue.front();
      queue.pop_front();
    }
  }
  // Handlers run last and get copied names, because one that calls SetAnimation or ClearTracks
  // would change the maps while the loops above walk them.
  for (const std::string& name : completed) onComplete.Invoke(name);
}

float SkeletonGraphic::PoseScale() const {
  // Without bones, the picture shows what plays by its size: a looping animation breathes gently, a
  // one-shot one (an attack, a hit) swells and settles over its length.
  float scale = 1.0f;
  for (const auto& [track, e] : tracks_) {
    if (e.delay > 0 || e.duration <= 0) continue;
    const float phase = e.time / e.duration;
    float s = 1.0f;
    if (e.loop) {
      // One sine wave per pass: a quarter of the way through gives 1.03, three quarters gives
      // 0.97.
      s = 1.0f + kBreath * std::sin(2.0f * std::numbers::pi_v<float> * (phase - std::floor(phase)));
    } else if (!e.complete) {
      // Half a sine wave: 1.12 at the midpoint and back to 1 at the end, so there is no jump when
      // `complete` is set.
      s = 1.0f + kSwell * std::sin(std::numbers::pi_v<float> * std::min(phase, 1.0f));
    }
    // Tracks do not add up; the one furthest from 1 wins, and on a tie the lower track number.
    if (std::abs(s - 1.0f) > std::abs(scale - 1.0f)) scale = s;
  }
  return scale;
}

void SkeletonGraphic::Draw(DrawContext& context) {
  UiRect* rect = Rect();
  if (!rect) return;
  const Affine2D& world = rect->WorldMatrix();
  const engine::Rect r = rect->GetRect();
  if (sprite_) {
    const float scale = PoseScale();
    // Shifting by half the change keeps the picture centered: a width of 200 at scale 1.1 becomes
    // 220 and starts 10 further left.
    const engine::Rect posed{r.x + r.width * (1 - scale) / 2, r.y + r.height * (1 - scale) / 2, r.width * scale,
                             r.height * scale};
    context.Quad(world, posed, Shaded(sprite_->GetTexture().get()), sprite_->UvRect(), DrawColor());
    return;
  }
  // A skeleton without a picture is a framed box naming what track 0 plays.
  const Color frame = Color::FromBytes(80, 200, 255, 220) * DrawColor();
  context.Quad(world, r, nullptr, {0, 0, 1, 1}, Color::FromBytes(20, 60, 90, 140) * DrawColor());
  // Two bars, 2 units thick, along the low and high y edges of the box.
  context.Quad(world, {r.x, r.y, r.width, 2}, nullptr, {0, 0, 1, 1}, frame);
  context.Quad(world, {r.x, r.YMax() - 2, r.width, 2}, nullptr, {0, 0, 1, 1}, frame);
  const TrackEntry* e = GetCurrent(0);
  if (!e) return;
  // Without a font the box is still drawn, just with no name on it.
  if (Font* font = Assets::Get().Fonts().Get("", 16)) {
    TextLayout label;
    label.Build(*font, e->animation, {false, false, 0, 1.0f});
    label.Draw(context, world, r, *font, Color::White() * DrawColor(), TextAnchor::LowerCenter, false);
  }
}

void SkeletonGraphic::Bind(Fields& f) {
  Graphic::Bind(f);
  f.Value("size", size_);
  f.Value("sprite", sprite_);
  f.Value("animations", animations_);
  f.Value("startingAnimation", startingAnimation_);
  f.Value("startingLoop", startingLoop_);
  f.Value("timeScale", timeScale);
  f.Event("onComplete", onComplete);
}

}  // namespace engine
