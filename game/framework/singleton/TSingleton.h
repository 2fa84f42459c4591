#pragma once

#include "game/framework/singleton/LazySingleton.h"

// Base of the platform-side managers (events, texts, accounts, timers, ...); it behaves exactly like
// `Singleton`.
template <class T>
class TSingleton : public LazySingleton<T> {
 protected:
  TSingleton() = default;
  ~TSingleton() = default;
};
