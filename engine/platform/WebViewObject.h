#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ExternalUrlOpener;

// The embedded web view stand-in, a component on the object that carries it (the game destroys
// that object to close the page). The page shows in the game window inside the margins: the view
// keeps its address, margins and visibility for the UI layer to draw. On the desktop an https page
// without a token may also open in the user's browser; an address that carries a token never leaves
// the game. Every call is recorded, for tests.
class WebViewObject : public Component {
  SKY_COMPONENT(WebViewObject)

 public:
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  // The desktop's opener for pages that may open in the browser; none by default (tests, headless).
  static void SetExternalOpener(std::shared_ptr<ExternalUrlOpener> opener);

  void Init();
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool visible);
  void LoadURL(const std::string& url);

  bool IsInitialized() const { return initialized_; }
  bool IsVisible() const { return visible_; }
  const Margins& GetMargins() const { return margins_; }
  // The page on show; empty before the first load.
  const std::string& Url() const { return url_; }
  // Whether the page was also handed to the browser.
  bool OpenedExternally() const { return openedExternally_; }
  // "Init", "SetMargins(0,112,0,0)", "SetVisibility(true)", "LoadURL(https://host/path)": the address
  // as it may be logged, without its query.
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  bool initialized_ = false;
  bool visible_ = false;
  bool openedExternally_ = false;
  Margins margins_;
  std::string url_;
  std::vector<std::string> calls_;
};

}  // namespace engine
