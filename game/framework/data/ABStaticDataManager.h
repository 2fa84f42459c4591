#pragma once

#include "game/framework/data/StaticDataManager.h"
#include "game/framework/data/tables/ABTestSData.h"
#include "game/framework/singleton/Singleton.h"

// The experiment table "CSV/abtest", loaded on first use, rows keyed by position from 0.
class ABStaticDataManager final : public StaticDataManager, public Singleton<ABStaticDataManager> {
  SKY_SINGLETON(ABStaticDataManager)

 public:
  bool Init() override;

 private:
  ABStaticDataManager() { Init(); }
};
