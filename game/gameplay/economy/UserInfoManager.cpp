/*
 * Reads and writes small per-player values by key and keeps no copy of its own. The UFO counter's
 * getter asks IsDateChange itself and zeroes the count on a new day. The other daily counters
 * return whatever is stored, so their callers have to make that check before reading.
 */
#include "game/gameplay/economy/UserInfoManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/platform/SettingsStore.h"
#include "game/framework/data/ShooterDataManager.h"
#include "game/framework/prefs/PersistenKeys.h"
#include "game/framework/prefs/PrefsUtils.h"
#include "game/framework/time/TimeUtils.h"

namespace {

constexpr std::string_view kDiamondTimesByVideo = "GetDiamondTimesByVideo";
constexpr std::string_view kCoinTimesByVideo = "GetCoinTimesByVideo";
constexpr std::string_view kBigGiftBoxTimes = "GetBigGiftBoxTimes";
constexpr std::string_view kGiftBoxTimes = "GetGiftBoxTimes";
constexpr std::string_view kUFORewardTimes = "GetUFORewardTimes";
constexpr int kDoubleAttackBuff = 1002;

// The profile texts and day keys are read straight from the engine's store: a read writes nothing.
engine::SettingsStore& Store() { return engine::Engine::Current().GetSettings(); }

}  // namespace

std::string UserInfoManager::GetUserName() const { return Store().GetString(WECHAT_USER_NICK_NAME, kGuestName); }

std::string UserInfoManager::GetUserImage() const { return Store().GetString(WECHAT_USER_IMAGE_URL, ""); }

// A const read that may write: zero or a negative value counts as not stored yet, and the present
// time is then saved and read back.
int64_t UserInfoManager::GetUserActiveTimeStamp() const {
  if (PrefsUtils::GetLong(KEY_USER_ACTIVE_TIME, 0) <= 0)
    PrefsUtils::SetLong(KEY_USER_ACTIVE_TIME, TimeUtils::GetTimeStamp());
  return PrefsUtils::GetLong(KEY_USER_ACTIVE_TIME, 0);
}

int UserInfoManager::DoubleAttackFactor() const {
  // A buff that is not running and a missing buff row both give 1, so a caller can multiply
  // without a test.
  if (PrefsUtils::GetInt(PersistenKeys::DoubleAttackCurTimeTick, 0) <= 0) return 1;
  const BuffData* buff = ShooterDataManager::Instance().getDictData<BuffData>(kDoubleAttackBuff);
  return buff ? buff->UpgradeData : 1;
}

int UserInfoManager::MaxLevel() const { return PrefsUtils::GetInt(PersistenKeys::MaxLevel, 1); }

void UserInfoManager::SetMaxLevel(int level) { PrefsUtils::SetInt(PersistenKeys::MaxLevel, level); }

int UserInfoManager::GetDiamondTimesByVideo() const { return PrefsUtils::GetInt(kDiamondTimesByVideo, 0); }
void UserInfoManager::SetDiamondTimesByVideo(int times) { PrefsUtils::SetInt(kDiamondTimesByVideo, times); }
int UserInfoManager::GetCoinTimesByVideo() const { return PrefsUtils::GetInt(kCoinTimesByVideo, 0); }
void UserInfoManager::SetCoinTimesByVideo(int times) { PrefsUtils::SetInt(kCoinTimesByVideo, times); }
int UserInfoManager::GetBigGiftBoxTimes() const { return PrefsUtils::GetInt(kBigGiftBoxTimes, 0); }
void UserInfoManager::SetBigGiftBoxTimes(int times) { PrefsUtils::SetInt(kBigGiftBoxTimes, times); }
int UserInfoManager::GetGiftBoxTimes() const { return PrefsUtils::GetInt(kGiftBoxTimes, 0); }
void UserInfoManager::SetGiftBoxTimes(int times) { PrefsUtils::SetInt(kGiftBoxTimes, times); }

int UserInfoManager::GetUFORewardTimes() const {
  if (IsDateChange(KEY_TIMES_UFO_REWARD)) PrefsUtils::SetInt(kUFORewardTimes, 0);
  return PrefsUtils::GetInt(kUFORewardTimes, 0);
}
// Read the count before setting it: a 3 set as the first call of a new day is wiped to 0 by the
// next read.
void UserInfoManager::SetUFORewardTimes(int times) { PrefsUtils::SetInt(kUFORewardTimes, times); }

bool UserInfoManager::IsDateChange(std::string_view key) const {
  const engine::LocalDateTime now = TimeUtils::ToLocal(TimeUtils::Now());
  // Zero-padded fields give each day one spelling, so comparing text is enough. Any difference
  // counts, a clock set back included.
  const std::string today = fmt::format("{:04}-{:02}-{:02}", now.year, now.month, now.day);
  if (Store().GetString(key, "") == today) return false;
  // The change is used up here, so whoever gets true must reset its counter at once, or the old
  // count stays for the day.
  Store().SetString(key, today);
  return true;
}
