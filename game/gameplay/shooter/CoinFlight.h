#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"

// The flight the two drop effects share: the burst plays for `burstSeconds`, then every coin sprite
// flies at once to where the level's coin target stands now, over `flightSeconds`, and `arrive` runs.
// The coins start from their places in the view file.
class CoinFlight {
 public:
  // Remembers the coins' places in the view file.
  void Capture(const std::vector<engine::Ref<engine::Transform>>& coins);
  void Start(const engine::Object& owner, const std::vector<engine::Ref<engine::Transform>>& coins,
             const engine::Ref<engine::Animator>& ani, float burstSeconds, float flightSeconds,
             std::function<void()> arrive) const;

 private:
  std::vector<engine::Vector3> startPlaces_;
};
