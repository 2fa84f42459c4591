/*
 * Builds the timed sequence of burst, flight and arrival. Capture must run before the coins first
 * move, because Start returns them to the captured places. Start keeps nothing about a flight in
 * the object, so flights can overlap.
 */
#include "game/gameplay/shooter/CoinFlight.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/shooter/LevelManager.h"

void CoinFlight::Capture(const std::vector<engine::Ref<engine::Transform>>& coins) {
  startPlaces_.clear();
  // A missing coin still gets an entry, which keeps both lists on the same index.
  for (const auto& coin : coins) startPlaces_.push_back(coin ? coin->LocalPosition() : engine::Vector3{});
}

void CoinFlight::Start(const engine::Object& owner, const std::vector<engine::Ref<engine::Transform>>& coins,
                       const engine::Ref<engine::Animator>& ani, float burstSeconds, float flightSeconds,
                       std::function<void()> arrive) const {
  for (size_t i = 0; i < coins.size() && i < startPlaces_.size(); ++i) {
    if (coins[i]) coins[i]->SetLocalPosition(startPlaces_[i]);
  }
  if (ani) {
    // The previous flight switched the animator off after its burst.
    ani->SetEnabled(true);
    ani->Play("burst", -1, 0.0f);
  }
  // Where the counter stands when the drop starts.
  const LevelManager* level = LevelManager::Instance();
  const engine::Vector3 target =
      level && level->coinTarget ? level->coinTarget->Position() : engine::Vector3{0.0f, 600.0f, 0.0f};

  engine::Sequence sequence = engine::Tweens::NewSequence(owner);
  sequence.AppendInterval(burstSeconds);
  // The callback runs after Start has returned, so it holds its own handle rather than the
  // reference parameter.
  engine::Ref<engine::Animator> burst = ani;
  sequence.AppendCallback([burst] {
    if (burst) burst->SetEnabled(false);
  });
  bool first = true;
  for (const auto& coin : coins) {
    if (!coin) continue;
    engine::Tween move = engine::Tweens::Move(*coin, target, flightSeconds);
    // The first move is appended and the others join it, so all coins leave together: with a burst
    // of 0.8 s and a flight of 0.3 s they move from 0.8 to 1.1, and `arrive` follows.
    if (first) {
      sequence.Append(move);
      first = false;
    } else {
      sequence.Join(move);
    }
  }
  // With no coins to move, a pause of the same length keeps the arrival on time.
  if (first) sequence.AppendInterval(flightSeconds);
  sequence.AppendCallback(std::move(arrive));
}
