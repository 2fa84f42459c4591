#pragma once

#include "game/framework/singleton/Singleton.h"

// The player's counters. For now only the highest ship level ever formed; the daily counters join it
// with the economy.
class UserInfoManager : public Singleton<UserInfoManager> {
  SKY_SINGLETON(UserInfoManager)

 public:
  // "MaxLevel", 1 until the first merge beyond level 1.
  int MaxLevel() const;
  void SetMaxLevel(int level);

 private:
  UserInfoManager() = default;
};
