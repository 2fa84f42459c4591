#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// Random numbers with the ranges the game uses. Injectable so tests can script every roll.
class Random {
 public:
  virtual ~Random() = default;
  // An int in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // A float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
};

// A seeded Mersenne twister.
class DefaultRandom : public Random {
 public:
  explicit DefaultRandom(uint32_t seed = std::random_device{}()) : engine_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937 engine_;
};

// Answers queued values in order, clamped into the asked range; once a queue is empty it falls back
// to a fixed-seed generator so that unscripted rolls stay deterministic.
class ScriptedRandom : public Random {
 public:
  void PushInt(int value) { ints_.push_back(value); }
  void PushFloat(float value) { floats_.push_back(value); }
  size_t PendingInts() const { return ints_.size(); }
  size_t PendingFloats() const { return floats_.size(); }
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  DefaultRandom fallback_{12345u};
};

}  // namespace engine
