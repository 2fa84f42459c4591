#pragma once

#include <string>
#include <string_view>

// Fixed texts and addresses. The support mail address and the host of the policy pages are settings
// of the build (SKYHULL_SUPPORT_EMAIL, SKYHULL_POLICY_HOST).
class TextConst {
 public:
  static constexpr std::string_view VIDEO_NO_CACHE = "亲，视频请求失败，请稍后再试~";
  static constexpr std::string_view VIDEO_NO_CACHE_2 = "亲，视频加载中，请稍后再试~";
  static constexpr std::string_view VIDEO_NOT_READY_TITLE = "哎呀...";
  static constexpr std::string_view VIDEO_NOT_READY = "抱歉主人，视频溜走了，请稍后再试吧。";
  static const std::string_view FEED_BACK_EMAIL;
  static constexpr std::string_view FEED_BACK_SUBJECT = "问题反馈";
  static constexpr std::string_view FEED_BACK_BODY = "";
  // Both over https.
  static const std::string_view URL_Privacy_Policy;
  static const std::string_view URL_User_Agreement;

  static std::string GetFeedbackSubject() { return "【TessivarAndroid】反馈"; }
  static std::string getFeedBackBody() { return std::string(FEED_BACK_BODY); }
};
