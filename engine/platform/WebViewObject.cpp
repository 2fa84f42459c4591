/*
 * Records what the game asks of a web view and keeps the state for drawing it. LoadURL does the
 * deciding: it logs a shortened address, refuses unsuitable schemes, stores the page and may pass
 * it to an opener shared by all instances.
 */
#include "engine/platform/WebViewObject.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/ExternalUrlOpener.h"
#include "engine/platform/Url.h"

namespace engine {

SKY_REGISTER_COMPONENT(WebViewObject);

namespace {
std::mutex gOpenerMutex;
std::shared_ptr<ExternalUrlOpener> gOpener;
}  // namespace

void WebViewObject::SetExternalOpener(std::shared_ptr<ExternalUrlOpener> opener) {
  std::lock_guard lock(gOpenerMutex);
  gOpener = std::move(opener);
}

void WebViewObject::Init() {
  initialized_ = true;
  calls_.push_back("Init");
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  margins_ = {left, top, right, bottom};
  calls_.push_back(fmt::format("SetMargins({},{},{},{})", left, top, right, bottom));
}

void WebViewObject::SetVisibility(bool visible) {
  visible_ = visible;
  calls_.push_back(fmt::format("SetVisibility({})", visible));
}

void WebViewObject::LoadURL(const std::string& url) {
  auto parsed = Url::Parse(url);
  const std::string shown = parsed ? parsed->ForLog() : "<bad address>";
  // Recorded before the check, so refused addresses appear in the calls too.
  calls_.push_back("LoadURL(" + shown + ")");
  if (!parsed || (parsed->scheme != "https" && !(parsed->scheme == "http" && parsed->IsLoopback()))) {
    Log::Warning("web view: refused a page that is not https");
    return;
  }
  url_ = url;
  openedExternally_ = false;
  // Only the host: a path or query may carry a token.
  Log::Infof("web view: showing a page of {}", parsed->host);
  // The copy keeps the opener alive if another thread replaces it, and lets Open run without the
  // lock.
  std::shared_ptr<ExternalUrlOpener> opener;
  {
    std::lock_guard lock(gOpenerMutex);
    opener = gOpener;
  }
  // A token in the address stays inside the game; other https pages may open in the browser.
  if (opener && ExternalUrlOpener::MayOpen(url)) openedExternally_ = opener->Open(url);
}

}  // namespace engine
