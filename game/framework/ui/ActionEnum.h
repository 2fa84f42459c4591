/*
 * Gives the action names as compile-time text, so that a mistyped constant fails to compile where
 * a mistyped literal would just match nothing. The views point at string literals, which live as
 * long as the program, so they can be kept or passed to OnAction without a copy. Equality compares
 * characters, so a std::string with the same text matches its constant. Two arrays at the end
 * group the names of common dialog and game actions.
 */
#pragma once

#include <array>
#include <string_view>

// The framework's action names, each equal to its own name. What an action means belongs to the state
// that handles it.
struct ActionEnum {
  static constexpr std::string_view RefreshTask = "RefreshTask";
  static constexpr std::string_view RefreshActivityInfo = "RefreshActivityInfo";
  static constexpr std::string_view Spin = "Spin";
  static constexpr std::string_view GetMoreSpinCount = "GetMoreSpinCount";
  static constexpr std::string_view DrawClick = "DrawClick";
  static constexpr std::string_view UserRewardChange = "UserRewardChange";
  // Its text is also the beginning of OnEndAdColdTimeDlg, so names have to be compared whole; a
  // prefix test would take one for the other.
  static constexpr std::string_view OnEndAdColdTime = "OnEndAdColdTime";
  static constexpr std::string_view AutoStartToDraw = "AutoStartToDraw";
  static constexpr std::string_view AutoShowAdVideo = "AutoShowAdVideo";
  static constexpr std::string_view OnEndAdColdTimeDlg = "OnEndAdColdTimeDlg";
  static constexpr std::string_view DiamondClick = "DiamondClick";
  static constexpr std::string_view FreeClick = "FreeClick";
  static constexpr std::string_view DirectGetClick = "DirectGetClick";
  static constexpr std::string_view FeedBackClick = "FeedBackClick";
  // The text follows the constant's spelling to the letter. If it is changed, text held elsewhere
  // under the old spelling stops matching; the same goes for DlgComfirm and DlgCancle.
  static constexpr std::string_view BindWeichatClick = "BindWeichatClick";
  static constexpr std::string_view PrivacyClick = "PrivacyClick";
  static constexpr std::string_view UserAgreementClick = "UserAgreementClick";
  static constexpr std::string_view VerifiedClick = "VerifiedClick";
  static constexpr std::string_view MusicClick = "MusicClick";
  static constexpr std::string_view SoundClick = "SoundClick";
  static constexpr std::string_view UpgradeFighter = "UpgradeFighter";
  static constexpr std::string_view UpdateFighterInfo = "UpdateFighterInfo";
  static constexpr std::string_view TapFighter = "TapFighter";
  static constexpr std::string_view TapSkill = "TapSkill";
  static constexpr std::string_view UpdateFighterSkillInfo = "UpdateFighterSkillInfo";
  static constexpr std::string_view UpgradeSkill = "UpgradeSkill";
  static constexpr std::string_view WithDrawSuccess = "WithDrawSuccess";
  static constexpr std::string_view UpdateCoin = "UpdateCoin";
  static constexpr std::string_view UpdateDiamond = "UpdateDiamond";
  static constexpr std::string_view UpdateLevel = "UpdateLevel";
  static constexpr std::string_view Recycle = "Recycle";
  // The three start actions are not the labels of RegisterTimer: "StartCrazySkill" here,
  // "Skill_Crazy" there, so neither can be used in place of the other.
  static constexpr std::string_view StartCrazySkill = "StartCrazySkill";
  static constexpr std::string_view StartTwinSkill = "StartTwinSkill";
  static constexpr std::string_view StartLaserSkill = "StartLaserSkill";
  static constexpr std::string_view EndSkill = "EndSkill";
  static constexpr std::string_view UpdateSkill = "UpdateSkill";
  static constexpr std::string_view ShowTaskDialog = "ShowTaskDialog";
  static constexpr std::string_view ShowFreeSpinWheel = "ShowFreeSpinWheel";
  static constexpr std::string_view ShowFighterPage = "ShowFighterPage";
  static constexpr std::string_view ShowLimitRedPacket = "ShowLimitRedPacket";
  static constexpr std::string_view Show7DayActivity = "Show7DayActivity";
  static constexpr std::string_view ShowContinueLanding = "ShowContinueLanding";
  static constexpr std::string_view ShowGetDiamond = "ShowGetDiamond";
  static constexpr std::string_view ShowBossBlood = "ShowBossBlood";
  static constexpr std::string_view UpdateBossBlood = "UpdateBossBlood";
  static constexpr std::string_view UpdateShowSkill = "UpdateShowSkill";
  static constexpr std::string_view ShowBossComing = "ShowBossComing";
  static constexpr std::string_view ShowDrawPhonePage = "ShowDrawPhonePage";
  static constexpr std::string_view UpdateRedpacketCoin = "UpdateRedpacketCoin";
  static constexpr std::string_view UpdateUnlockFeature = "UpdateUnlockFeature";
  static constexpr std::string_view GameOver = "GameOver";
  static constexpr std::string_view DlgClose = "DlgClose";
  static constexpr std::string_view DlgComfirm = "DlgComfirm";
  static constexpr std::string_view DlgCancle = "DlgCancle";
  // A different text from DlgClose: this one is in the game group, DlgClose in the dialog group.
  static constexpr std::string_view Close = "Close";
  static constexpr std::string_view Video = "Video";

  // Both arrays must come after the names they use. A new entry needs a larger size as well: too
  // small a size does not compile, too large a one leaves empty names at the end.
  static constexpr std::array<std::string_view, 3> commonDialogActions{DlgClose, DlgComfirm, DlgCancle};
  static constexpr std::array<std::string_view, 2> commonGameActions{Close, Video};
};
