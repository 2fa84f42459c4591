#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behavior.h"
#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image;
class SpriteRenderer;

// The animator stand-in: named states with lengths, read from the view file. A state plays for
// `length` seconds (times `speed`), looping or not; a state that does not loop ends (its end event
// runs) and goes on to `next`, or stays, its normalised time growing past 1. `SetTrigger` moves to
// the state that names the trigger. A state may list sprite frames, shown in turn on the object's
// Image or SpriteRenderer.
//   {"type": "Animator", "defaultState": "idle", "states": [
//     {"name": "idle", "length": 1, "loop": true},
//     {"name": "boom", "length": 0.583, "trigger": "play", "next": "idle", "frames": ["Sprites/b1", "Sprites/b2"]}],
//    "onStateEnd": [{"target": "", "method": "OnBoomEnd"}]}
class Animator : public Behavior {
  SKY_COMPONENT(Animator)

 public:
  struct State {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::string next;
    std::string trigger;
    std::vector<SpriteRef> frames;
  };
  struct StateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
  };

  float speed = 1.0f;
  // Runs with the state's name when a state reaches its end (every loop for looping states).
  Signal<const std::string&> onStateEnd;

  // Starts a state at a normalised time (0 its start, 1 its end); layer is accepted for the design's
  // calls and ignored (one layer).
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  void SetTrigger(std::string_view trigger);
  // For calls bound in view files.
  void PlayState(std::string state) { Play(state); }
  void TriggerByName(std::string trigger) { SetTrigger(trigger); }
  void ResetTrigger(std::string_view trigger);
  StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  const std::string& CurrentStateName() const;
  float CurrentNormalizedTime() const;
  bool HasState(std::string_view name) const;
  const std::vector<State>& States() const { return states_; }
  void SetStates(std::vector<State> states);

  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const State* Find(std::string_view name) const;
  void ShowFrame();
  // Finds the image and sprite renderer the frames go to again when the object's components changed.
  void FindFrameTargets();

  std::vector<State> states_;
  std::string defaultState_;
  int current_ = -1;
  float time_ = 0;
  std::vector<std::string> triggers_;
  int shownFrame_ = -1;
  bool started_ = false;
  Ref<Image> image_;
  Ref<SpriteRenderer> sprite_;
  uint32_t targetsFoundAt_ = 0;  // the object's component version they were found at; 0: not yet
};

void to_json(Json& j, const Animator::State& s);
void from_json(const Json& j, Animator::State& s);

}  // namespace engine
