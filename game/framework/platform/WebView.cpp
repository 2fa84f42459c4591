/*
 * Shows one page at a time by building a separate scene object with a web view for each address.
 * The `webView` handle links the steps: OpenURL sets it, and DestroyPage uses it to remove the
 * page, both on the back button and before the next page opens.
 */
#include "game/framework/platform/WebView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Url.h"
#include "game/framework/singleton/SingletonRegistry.h"

SKY_REGISTER_COMPONENT(WebView);

void WebView::Bind(engine::Fields& f) {
  f.Ref("panel", panel);
  f.Ref("address", address);
  f.Ref("note", note);
  f.Method("OnClickBackBtn", &WebView::OnClickBackBtn);
}

void WebView::OnCreate() {
  instance_ = this;
  SingletonRegistry::Add(&ResetInstance);
}

void WebView::OpenURL(const std::string& url) {
  if (engine::SceneObject* frame = panel.Get()) frame->SetActive(true);
  // Must come before the handle is overwritten below, or the old page's object would stay in the
  // scene with nothing here pointing to it.
  DestroyPage();
  engine::Engine& engine = engine::Engine::Current();
  engine::SceneObject* host = engine.GetScene().CreateObject(kWebViewObjectName, &GetTransform());
  auto* view = host->AddComponent<engine::WebViewObject>();
  webView = view;
  view->Init();
  view->SetVisibility(true);
  // The cast drops the fraction: a screen 2000 high gives 155.56, so the page starts at 155.
  view->SetMargins(0, static_cast<int>(static_cast<float>(engine.GetScreen().height) * kTopMargin), 0, 0);
  view->LoadURL(url);

  // Read back from the view after loading, not taken from the argument; an empty address there
  // counts as refused and decides the note first.
  const auto parsed = engine::Url::Parse(view->Url());
  if (engine::Text* text = address.Get()) text->SetText(parsed ? parsed->ForLog() : "");
  if (engine::Text* text = note.Get()) {
    text->SetText(view->Url().empty() ? kNoteRefused : view->OpenedExternally() ? kNoteExternal : kNoteShown);
  }
}

void WebView::OnClickBackBtn() {
  if (engine::SceneObject* frame = panel.Get()) frame->SetActive(false);
  DestroyPage();
}

void WebView::DestroyPage() {
  // Destroys the whole object made for the page, not just its component. With no page open this
  // does nothing.
  if (engine::WebViewObject* view = webView.Get()) GetObject().GetScene().Destroy(&view->GetObject());
  webView.Reset();
}
