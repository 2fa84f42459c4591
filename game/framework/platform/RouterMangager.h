#pragma once

#include <string>
#include <string_view>

#include "game/framework/singleton/Singleton.h"

// Opens web pages in the game's page frame (`WebView`) and hands feedback mails to the device's mail
// app. Only https pages open, and http ones on this device's loopback address (the local server);
// addresses are never logged, since some carry the player's token.
class RouterMangager : public Singleton<RouterMangager> {
  SKY_SINGLETON(RouterMangager)

 public:
  static constexpr const char* kEmailClass = "com.Quorrin.util.EmailUtils";

  void OpenURL(const std::string& url);
  // Hands the mail to the host app's mail class; a bridge failure is logged.
  void JumpToMail(const std::string& email, const std::string& subject, const std::string& body);
  void OpenPrivacyPolicy();
  void OpenUserAgreement();
  // Opens an address that the build configures; an empty one opens nothing and logs `whenMissing`.
  void OpenConfiguredURL(std::string_view url, std::string_view whenMissing);

  // Whether `url` may open in the page frame.
  static bool MayOpen(std::string_view url);

 private:
  RouterMangager() = default;
};
