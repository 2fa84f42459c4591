#pragma once

#include <map>

#include "game/framework/data/tables/SkillData.h"
#include "game/framework/persist/CannonSkillType.h"
#include "game/framework/singleton/Singleton.h"

// The three permanent cannon techs bought with diamonds: bullet damage, fire rate and a discount on
// ship prices. Each level gives the percentage of its tech-table row; levels only grow and are saved
// under "CannonSkill" whenever they change.
class CannonSKillManager : public Singleton<CannonSKillManager> {
  SKY_SINGLETON(CannonSKillManager)

 public:
  // Tech -> level (0: not bought).
  std::map<CannonSkillType, int> SkillDic;

  // Start-up: loads the saved levels and completes them.
  void Init();
  // Adds each missing tech at level 0 and saves the map when it added one.
  void CheckAndRefreshData();
  // A tech missing from the map is added at level 0 (in memory only).
  int GetSkillLevel(CannonSkillType type);
  // Null at level 0, else the row of that tech and level.
  const SkillData* GetSkillData(CannonSkillType type, int level) const;
  // The row of the tech's current level; null while it is at level 0.
  const SkillData* GetCurrentSkillData(CannonSkillType type);
  // The highest level the tech table has for the tech; 0 when it has none.
  int GetMaxLevel(CannonSkillType type) const;
  // Raises the tech one level and saves it; false (nothing changed) at its top level.
  bool UpGradeLevel(CannonSkillType type);

 private:
  CannonSKillManager() = default;
};
