#pragma once

#include <string_view>

class MyLog {
 public:
  // Kept for the callers that report through it; the message is deliberately discarded.
  static void LogError(std::string_view message) { (void)message; }
};
