/*
 * Simulates bursts of particles in the object's local space. Play and the loop timer call Emit,
 * which appends particles; Update ages, moves and removes them, and Draw works out size and
 * opacity from age without changing any state.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

namespace engine {

SKY_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
  playing_ = true;
  sinceBurst_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  // Evenly spread directions, turned a little for each burst; no randomness, so runs repeat exactly.
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  for (int i = 0; i < count; ++i) {
    // A count of 4 gives directions 90 degrees apart, all turned by spin_.
    const float a = spin_ + kTwoPi * static_cast<float>(i) / static_cast<float>(std::max(count, 1));
    // The factor cycles through 0.6, 0.8, 1.0, 0.7 and 0.9, so a burst doesn't spread as one thin
    // ring.
    const float speed = startSpeed * (0.6f + 0.4f * static_cast<float>((i * 7) % 5) / 4.0f);
    particles_.push_back({{}, {std::cos(a) * speed, std::sin(a) * speed}, 0});
  }
  spin_ += 2.39996f;  // the golden angle
}

void ParticleSystem::OnEnable() {
  WorldRenderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  const float dt = Engine::Current().GetTime().DeltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= startLifetime; });
  // Comes after ageing and removal, so particles already in flight finish their lives once the
  // system has stopped.
  if (!playing_) return;
  sinceBurst_ += dt;
  if (sinceBurst_ >= duration) {
    if (loop) {
      // Keeps the remainder instead of resetting to 0, so bursts don't drift: 1.02 s with a
      // duration of 1 carries 0.02 s over.
      sinceBurst_ -= duration;
      Emit(burstCount);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(DrawContext& context) {
  const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
  const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  const Affine2D& world = GetTransform().WorldMatrix();
  for (const Particle& p : particles_) {
    // Runs from 1 at birth to 0 at the end. At 0.3 s of 0.6 it is 0.5, so a start size of 14 draws
    // at 14 * 0.7 = 9.8 with half the opacity.
    const float life = std::clamp(1.0f - p.age / startLifetime, 0.0f, 1.0f);
    const float size = startSize * (0.4f + 0.6f * life);
    Affine2D offset;
    offset.tx = p.position.x;
    offset.ty = p.position.y;
    context.Quad(world * offset, {-size * 0.5f, -size * 0.5f, size, size}, texture, uv,
                 startColor.WithAlpha(startColor.a * life));
  }
}

void ParticleSystem::Bind(Fields& f) {
  WorldRenderer::Bind(f);
  f.Value("duration", duration);
  f.Value("loop", loop);
  f.Value("playOnAwake", playOnAwake);
  f.Value("burstCount", burstCount);
  f.Value("startLifetime", startLifetime);
  f.Value("startSpeed", startSpeed);
  f.Value("startSize", startSize);
  f.Value("startColor", startColor);
  f.Value("sprite", sprite);
  f.Method("Play", &ParticleSystem::Play);
}

}  // namespace engine
