/*
 * Defines one string key whose text equals its own name.
 */
#pragma once

#include <string_view>

struct PrefsKeys {
  static constexpr std::string_view NOTIFICATION_ENABLE = "NOTIFICATION_ENABLE";
};
