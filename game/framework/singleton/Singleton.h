#pragma once

#include "game/framework/singleton/LazySingleton.h"

// Base of the game's plain managers (items, board bag, bullets, monsters, ...): one instance per class,
// created on first use of `Instance()`.
template <class T>
class Singleton : public LazySingleton<T> {
 protected:
  Singleton() = default;
  ~Singleton() = default;
};
