#pragma once

#include <string>

#include "engine/core/Behavior.h"
#include "engine/core/Ref.h"
#include "engine/platform/WebViewObject.h"
#include "engine/ui/Text.h"

// The URL router's page frame over the game: `panel` is the frame with its back button along the top,
// and below it, inside the margins, the page's embedded web view, made afresh for each page. The
// device's web view stand-in draws no HTML, so the frame shows the page's address (never its query,
// which may carry a token) and a short note in its place. The back button closes the page; the
// platform's back key does not.
class WebView : public engine::Behavior {
  SKY_COMPONENT(WebView)

 public:
  // The page starts this share of the screen's height below the top edge (112 of 1440).
  static constexpr float kTopMargin = 0.07777778f;
  // The name of the object that carries the page's web view.
  static constexpr const char* kWebViewObjectName = "WebViewObject";
  static constexpr const char* kNoteShown = "此版本不显示网页内容";
  static constexpr const char* kNoteExternal = "页面已在浏览器中打开";
  static constexpr const char* kNoteRefused = "无法打开此页面";

  // The object set when it was created; null without one in the scene.
  static WebView* Instance() { return instance_.Get(); }

  engine::Ref<engine::SceneObject> panel;
  // The page's web view while a page shows.
  engine::Ref<engine::WebViewObject> webView;
  // Where the frame shows the page's address and the note.
  engine::Ref<engine::Text> address;
  engine::Ref<engine::Text> note;

  // Shows the frame and a new web view with the page, replacing the one before.
  void OpenURL(const std::string& url);
  // Hides the frame and destroys the page's web view.
  void OnClickBackBtn();

  void Bind(engine::Fields& f) override;

 protected:
  void OnCreate() override;

 private:
  void DestroyPage();
  static void ResetInstance() { instance_.Reset(); }

  static inline engine::Ref<WebView> instance_;
};
