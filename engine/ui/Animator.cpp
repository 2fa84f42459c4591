/*
 * Plays named states made of sprite frames and shows them on the Image and SpriteRenderer of the
 * same object. Update first takes a pending trigger, then advances the time, reports a state's end
 * and follows its `next`, and last shows the frame for the new time. Play is the common way into a
 * state, whether from code, a trigger, a `next` or the first enabling. The current state is an
 * index into `states_`, with -1 for none.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

SKY_REGISTER_COMPONENT(Animator);

void to_json(Json& j, const Animator::State& s) {
  j = Json{{"name", s.name}, {"length", s.length},   {"loop", s.loop},
           {"next", s.next}, {"trigger", s.trigger}, {"frames", s.frames}};
}

// Only the name is required; `at` throws without it.
void from_json(const Json& j, Animator::State& s) {
  s.name = j.at("name").get<std::string>();
  s.length = j.value("length", 1.0f);
  s.loop = j.value("loop", false);
  s.next = j.value("next", std::string());
  s.trigger = j.value("trigger", std::string());
  if (auto it = j.find("frames"); it != j.end()) s.frames = it->get<std::vector<SpriteRef>>();
  // Written as a negation so that NaN is refused too. The playback code divides by the length.
  if (!(s.length > 0.0f)) throw std::runtime_error("state \"" + s.name + "\" needs a length above 0");
}

// With duplicate names the first state wins. The pointer holds only until the states are replaced.
const Animator::State* Animator::Find(std::string_view name) const {
  for (const State& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

void Animator::SetStates(std::vector<State> states) {
  states_ = std::move(states);
  // The old index may not fit the new list. `started_` is kept, so an animator that has already
  // played does not start by itself on the next enabling.
  current_ = -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  (void)layer;
  const State* s = Find(state);
  if (!s) {
    Log::Warningf("animator on '{}' has no state \"{}\"", Name(), state);
    return;
  }
  current_ = static_cast<int>(s - states_.data());
  // The start is a fraction of the length: 0.5 in a 2 s state begins at 1 s. Negative values begin
  // at 0.
  time_ = std::max(0.0f, normalizedTime) * s->length;
  started_ = true;
  // No frame has this number, so ShowFrame compares the picture again even if the frame index is
  // the same as before.
  shownFrame_ = -1;
  ShowFrame();
}

void Animator::SetTrigger(std::string_view trigger) {
  // A trigger is held once, however often it is set, and waits until a state uses it or it is
  // reset.
  if (std::find(triggers_.begin(), triggers_.end(), trigger) == triggers_.end()) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(triggers_, std::string(trigger)); }

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  (void)layer;
  if (current_ < 0) return {};
  const State& s = states_[static_cast<size_t>(current_)];
  // The normalized time is not wrapped: 2.5 means halfway through the third round.
  return {s.name, time_ / s.length, s.length, s.loop};
}

const std::string& Animator::CurrentStateName() const {
  static const std::string kNone;
  return current_ < 0 ? kNone : states_[static_cast<size_t>(current_)].name;
}

float Animator::CurrentNormalizedTime() const { return GetCurrentAnimatorStateInfo().normalizedTime; }

void Animator::OnEnable() {
  // Starts only an animator that has never played; enabling it again later goes on from where it
  // was.
  if (!started_ && current_ < 0 && !states_.empty()) Play(defaultState_.empty() ? states_.front().name : defaultState_);
}

void Animator::ShowFrame() {
  if (current_ < 0) return;
  const State& s = states_[static_cast<size_t>(current_)];
  if (s.frames.empty()) return;
  const float t = time_ / s.length;
  const auto n = static_cast<int>(s.frames.size());
  // With 4 frames and t = 2.6, a loop uses the fraction 0.6 and shows frame 2; otherwise t is
  // capped just below 1 and the last frame, 3, stays.
  int frame = static_cast<int>(std::floor((s.loop ? t - std::floor(t) : std::min(t, 0.9999f)) * static_cast<float>(n)));
  // A negative `speed` can take the time below 0, which would give a negative index.
  frame = std::clamp(frame, 0, n - 1);
  if (frame == shownFrame_) return;
  shownFrame_ = frame;
  FindFrameTargets();
  // The picture already shown (a one-frame state played again) is left alone.
  const SpriteRef& picture = s.frames[static_cast<size_t>(frame)];
  if (Image* image = image_.Get(); image && (image->GetSprite() != picture || !image->MissingSprite().empty())) {
    image->SetSprite(picture);
  }
  if (SpriteRenderer* sprite = sprite_.Get(); sprite && sprite->GetSprite() != picture) sprite->SetSprite(picture);
}

void Animator::FindFrameTargets() {
  const uint32_t version = GetObject().ComponentsVersion();
  // The lookup is repeated only after the object's component version has changed.
  if (version == targetsFoundAt_) return;
  targetsFoundAt_ = version;
  image_ = GetComponent<Image>();
  sprite_ = GetComponent<SpriteRenderer>();
}

void Animator::Update() {
  // At most one trigger is used per update, and the order of the states decides which. The others
  // stay pending.
  if (!triggers_.empty()) {
    for (const State& s : states_) {
      if (s.trigger.empty()) continue;
      auto it = std::find(triggers_.begin(), triggers_.end(), s.trigger);
      if (it == triggers_.end()) continue;
      triggers_.erase(it);
      Play(s.name);
      break;
    }
  }
  if (current_ < 0) return;
  const State& playing = states_[static_cast<size_t>(current_)];
  const float oldTime = time_;
  time_ += Engine::Current().GetTime().DeltaTime() * speed;
  const int endsBefore = static_cast<int>(std::floor(oldTime / playing.length));
  const int endsNow = static_cast<int>(std::floor(time_ / playing.length));
  // A state that does not loop keeps counting time after its end, so only its first end is
  // reported. Several rounds finished in one update give a single event.
  if (endsNow > endsBefore && (playing.loop || endsBefore == 0)) {
    // A copy: the listeners may play another state or replace the states.
    const State before = playing;
    onStateEnd.Invoke(before.name);
    // If a listener has moved to a state of another name, that choice stands and `next` is not
    // followed.
    if (!before.loop && !before.next.empty() && current_ >= 0 &&
        states_[static_cast<size_t>(current_)].name == before.name) {
      // Taken before Play resets the time. Ending a 1 s state at 1.05 s starts the next one 0.05 s
      // in; the cap below keeps that state from being past its own end already, so its end is
      // still noticed by a later update.
      const float overshoot = time_ - before.length;
      Play(before.next);
      if (const State* next = Find(before.next)) time_ = std::min(overshoot, next->length * 0.999f);
    }
  }
  ShowFrame();
}

void Animator::Bind(Fields& f) {
  f.Value("speed", speed);
  f.Value("defaultState", defaultState_);
  f.Value("states", states_);
  f.Event("onStateEnd", onStateEnd);
  f.Method("Play", &Animator::PlayState);
  f.Method("SetTrigger", &Animator::TriggerByName);
}

}  // namespace engine
