#include "game/gameplay/economy/UserInfoManager.h"

#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/prefs/PrefsUtils.h"

int UserInfoManager::MaxLevel() const { return PrefsUtils::GetInt(PersistenKeys::MaxLevel, 1); }

void UserInfoManager::SetMaxLevel(int level) { PrefsUtils::SetInt(PersistenKeys::MaxLevel, level); }
