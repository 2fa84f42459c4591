/*
 * Sends web addresses to the page frame and mails to the Java side. The configured pages end up in
 * OpenURL like any other address, and OpenURL asks MayOpen first, so a refused address never
 * reaches the WebView. Callers get no result: a refusal, an absent frame or a bridge failure shows
 * only in the log.
 */
#include "game/framework/platform/RouterMangager.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Url.h"
#include "game/framework/platform/WebView.h"
#include "game/framework/text/TextConst.h"

bool RouterMangager::MayOpen(std::string_view url) {
  const auto parsed = engine::Url::Parse(url);
  // An address that does not parse, or parses without a host, is refused whatever its scheme.
  if (!parsed || parsed->host.empty()) return false;
  return parsed->scheme == "https" || (parsed->scheme == "http" && parsed->IsLoopback());
}

void RouterMangager::OpenURL(const std::string& url) {
  if (!MayOpen(url)) {
    engine::Log::Warning("RouterMangager.OpenURL: refused a page that is not https");
    return;
  }
  WebView* view = WebView::Instance();
  if (!view) {
    engine::Log::Error("RouterMangager.OpenURL: the scene has no WebView");
    return;
  }
  view->OpenURL(url);
}

void RouterMangager::JumpToMail(const std::string& email, const std::string& subject, const std::string& body) {
  try {
    engine::JavaBridge::Call(engine::JavaBridge::New(kEmailClass), "sendEmail", email, subject, body);
  } catch (const engine::JavaError& e) {
    engine::Log::Errorf("RouterMangager.JumpToMail: {}", e.what());
  }
}

void RouterMangager::OpenPrivacyPolicy() { OpenConfiguredURL(TextConst::URL_Privacy_Policy, "请配置隐私协议链接"); }

void RouterMangager::OpenUserAgreement() { OpenConfiguredURL(TextConst::URL_User_Agreement, "请配置用户协议链接"); }

void RouterMangager::OpenConfiguredURL(std::string_view url, std::string_view whenMissing) {
  // Caught here because OpenURL would report an empty address as a page that is not https, hiding
  // that the setting is absent.
  if (url.empty()) {
    engine::Log::Error(std::string(whenMissing));
    return;
  }
  OpenURL(std::string(url));
}
