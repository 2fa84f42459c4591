#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/framework/singleton/Singleton.h"

// The player's small counters, all kept in the settings store: the highest ship level ever formed, the
// daily counters of videos, gift boxes and UFO rewards, and the WeChat profile texts. A daily counter
// restarts lazily: whoever reads it first asks `IsDateChange` with the counter's own day key.
class UserInfoManager : public Singleton<UserInfoManager> {
  SKY_SINGLETON(UserInfoManager)

 public:
  // Day keys: the local date ("yyyy-MM-dd") on which each daily counter was last seen.
  static constexpr std::string_view KEY_TIMES_VIDEO_DIAMOND = "GetDiamondLastUpdateDate";
  static constexpr std::string_view KEY_TIMES_VIDEO_COIN = "GetCoinLastUpdateDate";
  static constexpr std::string_view KEY_TIMES_BIG_GIFT_BOX = "GetBigGiftBoxLastUpdateDate";
  static constexpr std::string_view KEY_TIMES_GIFT_BOX = "GetGiftBoxLastUpdateDate";
  static constexpr std::string_view KEY_TIMES_UFO_REWARD = "GetUFORewardLastUpdateDate";
  static constexpr std::string_view KEY_USER_DRAW = "KEY_USER_DRAW";
  static constexpr std::string_view KEY_USER_ACTIVE_TIME = "KEY_USER_ACTIVE_TIME";
  // The WeChat profile, written by the login.
  static constexpr std::string_view WECHAT_USER_NICK_NAME = "WECHAT_USER_NICK_NAME";
  static constexpr std::string_view WECHAT_USER_IMAGE_URL = "WECHAT_USER_IMAGE_URL";
  static constexpr std::string_view kGuestName = "游客登录";

  std::string GetUserName() const;
  std::string GetUserImage() const;
  // The time stamp (ms) of the player's first activity, stored on first read.
  int64_t GetUserActiveTimeStamp() const;

  // The fire-rate multiplier of the double-attack buff: 1 while it does not run.
  int DoubleAttackFactor() const;

  // "MaxLevel", 1 until the first merge beyond level 1.
  int MaxLevel() const;
  void SetMaxLevel(int level);

  // The daily counters; none tests the day itself (their readers call IsDateChange first).
  int GetDiamondTimesByVideo() const;
  void SetDiamondTimesByVideo(int times);
  int GetCoinTimesByVideo() const;
  void SetCoinTimesByVideo(int times);
  int GetBigGiftBoxTimes() const;
  void SetBigGiftBoxTimes(int times);
  int GetGiftBoxTimes() const;
  void SetGiftBoxTimes(int times);
  // Restarts at 0 on a new day.
  int GetUFORewardTimes() const;
  void SetUFORewardTimes(int times);

  // True when today's local date differs from the one stored under `key`; stores today either way, so
  // a second call on the same day answers false.
  bool IsDateChange(std::string_view key) const;

 private:
  UserInfoManager() = default;
};
