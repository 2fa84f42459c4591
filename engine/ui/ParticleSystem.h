#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

// The particle stand-in: a visible burst of `burstCount` particles flying out from the object (in its
// own space, so they move with it),
// shrinking and fading over `startLifetime` seconds; with `loop` a new burst every `duration` seconds.
// It sorts on its own by sorting layer and order, above or below canvases and sprites.
class ParticleSystem : public WorldRenderer {
  SKY_COMPONENT(ParticleSystem)

 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  int burstCount = 16;
  float startLifetime = 0.6f;
  float startSpeed = 220.0f;
  float startSize = 14.0f;
  Color startColor = Color::FromBytes(255, 220, 90);
  SpriteRef sprite;

  void Play();
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  size_t ParticleCount() const { return particles_.size(); }

  void Draw(DrawContext& context) override;
  void Bind(Fields& f) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Particle {
    Vector2 position;  // local
    Vector2 velocity;
    float age = 0;
  };
  std::vector<Particle> particles_;
  bool playing_ = false;
  float sinceBurst_ = 0;
  float spin_ = 0;
};

}  // namespace engine
