#pragma once

// Knows how to drop every singleton instance that exists, so that each test starts from nothing. The
// singletons register themselves when their instance is set; the game itself never resets one.
class SingletonRegistry {
 public:
  using ResetFn = void (*)();

  // Remembers `reset` (once, however often it is added).
  static void Add(ResetFn reset);
  // Drops every instance, the newest first; instances created while resetting are dropped as well.
  static void ResetAll();
};
