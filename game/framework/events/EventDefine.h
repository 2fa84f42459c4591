#pragma once

#include <string_view>

// Names of the events the ad flows post.
struct EventDefine {
  static constexpr std::string_view ADShow = "AD::Show";
  static constexpr std::string_view ADClose = "AD::Close";
  static constexpr std::string_view ADVideoComplete = "AD::VideoComplete";
};
