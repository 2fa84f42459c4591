/*
 * Keeps the tech levels in one map, loaded by Init and written back whole on a change. Levels
 * index rows of the tech table, which also sets the top level, so Init has to run before levels
 * are read or raised.
 */
#include "game/gameplay/economy/CannonSKillManager.h"

#include <algorithm>

#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/persist/ShootGamePersistenDataHelper.h"

namespace {

constexpr CannonSkillType kTechs[] = {CannonSkillType::AttackPowerMul, CannonSkillType::AttackSpeedMul,
                                      CannonSkillType::ShopPriceDiscount};

}  // namespace

void CannonSKillManager::Init() {
  SkillDic = ShootGamePersistenDataHelper::GetSkillPersisData();
  CheckAndRefreshData();
}

void CannonSKillManager::CheckAndRefreshData() {
  bool added = false;
  // try_emplace leaves a saved level alone and reports true just for a new entry; `|=` does not
  // short-circuit, so no tech is skipped.
  for (CannonSkillType type : kTechs) added |= SkillDic.try_emplace(type, 0).second;
  if (added) ShootGamePersistenDataHelper::SetSkillPersisData(SkillDic);
}

int CannonSKillManager::GetSkillLevel(CannonSkillType type) { return SkillDic.try_emplace(type, 0).first->second; }

const SkillData* CannonSKillManager::GetSkillData(CannonSkillType type, int level) const {
  if (level == 0) return nullptr;
  return ShooterDataManager::Instance().GetSkillData(static_cast<int>(type), level);
}

const SkillData* CannonSKillManager::GetCurrentSkillData(CannonSkillType type) {
  return GetSkillData(type, GetSkillLevel(type));
}

// Scans the whole table, since its rows are not grouped by tech here.
int CannonSKillManager::GetMaxLevel(CannonSkillType type) const {
  int top = 0;
  for (const auto& [key, row] : ShooterDataManager::Instance().skillDatas()) {
    if (row->SkillId == static_cast<int>(type)) top = std::max(top, row->Level);
  }
  return top;
}

// Charges nothing itself, so payment is up to the caller. A tech without rows has top level 0 and
// is refused at level 0.
bool CannonSKillManager::UpGradeLevel(CannonSkillType type) {
  const int level = GetSkillLevel(type);
  if (level >= GetMaxLevel(type)) return false;
  SkillDic[type] = level + 1;
  ShootGamePersistenDataHelper::SetSkillPersisData(SkillDic);
  return true;
}
