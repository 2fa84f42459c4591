#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// The skeletal-animation stand-in: a skeleton of a given size with named animations of given
// durations, played on numbered tracks (each looping or not, at the skeleton's `timeScale`). It draws
// its `sprite` posed by what plays (see `PoseScale`), or without one a framed box with the name of
// track 0's animation. `onComplete` runs with the animation's name each time one reaches its end.
//   {"type": "SkeletonGraphic", "size": [220, 260], "sprite": "Altas/Boss/Boss1",
//    "animations": [{"name": "Standby", "duration": 1.2}, {"name": "Hit", "duration": 0.3}],
//    "startingAnimation": "Standby", "startingLoop": true}
class SkeletonGraphic : public Graphic {
  SKY_COMPONENT(SkeletonGraphic)

 public:
  struct AnimationData {
    std::string name;
    float duration = 1.0f;
  };
  struct TrackEntry {
    std::string animation;
    float duration = 0;
    float time = 0;
    float delay = 0;
    bool loop = false;
    bool complete = false;
  };

  float timeScale = 1.0f;
  Signal<const std::string&> onComplete;

  // The skeleton's own width and height.
  Vector2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  const SpriteRef& GetSprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  bool HasAnimation(std::string_view name) const;

  // Replaces what track `track` plays; nullptr (and a warning) for an unknown animation.
  const TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
  // Queues an animation after the track's current one (`delay` seconds after it starts ending).
  const TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay = 0.0f);
  const TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // How much larger than its rect the picture is drawn now: up to 3% either way while a looping
  // animation plays, up to 12% larger during a one-shot one, 1 when nothing plays.
  float PoseScale() const;

  Vector2 PreferredSize() override { return size_; }
  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  const AnimationData* Find(std::string_view name) const;

  static constexpr float kBreath = 0.03f;
  static constexpr float kSwell = 0.12f;

  Vector2 size_{100, 100};
  SpriteRef sprite_;
  std::vector<AnimationData> animations_;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  bool started_ = false;
  std::map<int, TrackEntry> tracks_;
  std::map<int, std::deque<TrackEntry>> queued_;
};

void to_json(Json& j, const SkeletonGraphic::AnimationData& a);
void from_json(const Json& j, SkeletonGraphic::AnimationData& a);

}  // namespace engine
