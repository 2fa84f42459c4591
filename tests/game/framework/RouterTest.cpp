// The URL router: which addresses open in the page frame, what the frame and its web view do, that no
// address reaches the log, the policy pages and the feedback mail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/JavaBridge.h"
#include "engine/ui/Button.h"
#include "game/framework/platform/RouterMangager.h"
#include "game/framework/platform/WebView.h"
#include "game/framework/singleton/SingletonRegistry.h"
#include "game/framework/text/TextConst.h"
#include "tests/support/JavaHostFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaBridge;

// The page frame as the game's scene holds it: the real view file on an overlay canvas.
constexpr const char* kScene = R"({"objects": [{"name": "WebViewCanvas", "components": [
    {"type": "UiRect"}, {"type": "Canvas", "sortingLayer": "Top", "sortingOrder": 100}, {"type": "CanvasScaler"}],
  "children": [{"template": "Prefabs/WebView"}]}]})";

// Drives the router against a real page frame in a loaded scene and checks what came of each call
// in the frame's fields, the scene's objects and the captured log. The fixture drops the
// singletons and loads the scene before a test body runs, so the router and the frame start anew
// each time. An accepted address ends in one WebViewObject and an active panel; a refused one
// leaves neither, plus a line in the log. The mail test follows another path, through the fake
// Java host that the fixture holds.
class RouterTest : public skytest::EngineFixture {
 protected:
  RouterTest() {
    // Dropped before the scene loads, so that a router left by an earlier test cannot serve this
    // one.
    SingletonRegistry::ResetAll();
    EXPECT_TRUE(GetScene().LoadSceneJson(engine::Json::parse(kScene), "Scenes/RouterTest")) << log_.Text();
    Step();
  }
  // This body runs before the members and the base fixture are destroyed, so the singletons go
  // while the engine and the Java host still exist.
  ~RouterTest() override { SingletonRegistry::ResetAll(); }

  RouterMangager& Router() { return RouterMangager::Instance(); }
  // Dereferences the instance unchecked: a test that removes WebViewCanvas must not call this
  // afterwards, nor FrameShown().
  WebView& View() { return *WebView::Instance(); }
  bool FrameShown() { return View().panel->ActiveInHierarchy(); }
  // Counts over the whole scene rather than reading View().webView, so a web view left behind by
  // an earlier page would show up as a count of 2.
  int WebViewObjects() {
    int count = 0;
    GetScene().ForEachObject([&](engine::SceneObject& o) { count += o.GetComponent<engine::WebViewObject>() ? 1 : 0; });
    return count;
  }

  // Takes the base fixture's clock, which is ready by then because bases are constructed before
  // members.
  skytest::JavaHost java_{clock_};
};

TEST_F(RouterTest, OnlyHttpsAndLoopbackPagesOpenAndNoAddressIsLogged) {
  struct Case {
    const char* url;
    bool opens;
    const char* shown;     // the address the frame shows
    const char* private_;  // a part of the address that must never be logged
  };
  const Case cases[] = {
      {"https://policy.skyhull.example/privacypolicy/Orbwreck/android/index.html", true,
       "https://policy.skyhull.example/privacypolicy/Orbwreck/android/index.html", "index.html"},
      {"https://game.example/game/luckydraw/rules?auth_token=SECRET42", true,
       "https://game.example/game/luckydraw/rules", "SECRET42"},
      {"HTTPS://Game.Example/Rules", true, "https://game.example/Rules", "Rules"},
      {"http://127.0.0.1:18080/query_rules?auth_token=LOCAL7", true, "http://127.0.0.1:18080/query_rules", "LOCAL7"},
      {"http://localhost:8080/rules", true, "http://localhost:8080/rules", "8080/rules"},
      {"http://game.example/rules?auth_token=PLAIN9", false, "", "PLAIN9"},
      {"javascript:alert(document.cookie)", false, "", "alert"},
      {"file:///data/data/com.skyhull/shared_prefs/settings.xml", false, "", "shared_prefs"},
      {"intent://pay/#Intent;scheme=weixin;end", false, "", "weixin"},
      {"ftp://game.example/rules.txt", false, "", "rules.txt"},
      {"", false, "", "://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    log_.Clear();
    // Closes the page of the case before; otherwise a refused address would still find the frame
    // open.
    View().OnClickBackBtn();
    Router().OpenURL(c.url);
    EXPECT_EQ(FrameShown(), c.opens);
    EXPECT_EQ(WebViewObjects(), c.opens ? 1 : 0);
    if (c.opens) {
      ASSERT_TRUE(View().webView);
      // The web view gets the address unchanged, query included; the trimmed form is for display.
      EXPECT_EQ(View().webView->Url(), c.url);
      EXPECT_EQ(View().address->GetText(), c.shown);
      EXPECT_EQ(View().note->GetText(), WebView::kNoteShown);
    } else {
      EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "RouterMangager.OpenURL: refused a page that is not https"), 1);
    }
    EXPECT_FALSE(log_.Contains(c.private_)) << log_.Text();
    if (*c.url) {
      EXPECT_FALSE(log_.Contains(c.url)) << log_.Text();
    }
  }
}

// The margin scales with the screen height and is rounded down: 112 of 1440 gives 99.55 at 1280,
// hence 99, and exactly 56 at 720.
TEST_F(RouterTest, APageSitsBelowTheTopMarginOfTheScreenHeight) {
  struct Case {
    int screenHeight;
    int top;
  };
  for (const Case c : {Case{1440, 112}, Case{1280, 99}, Case{720, 56}}) {
    SCOPED_TRACE(c.screenHeight);
    Eng().GetScreen().height = c.screenHeight;
    Router().OpenURL("https://policy.skyhull.example/p");
    const engine::WebViewObject& view = *View().webView;
    EXPECT_TRUE(view.IsInitialized());
    EXPECT_TRUE(view.IsVisible());
    // The exact list also shows that each open starts with a new web view, since a reused one
    // would still carry the calls of the height before.
    EXPECT_EQ(view.Calls(), (std::vector<std::string>{"Init", "SetVisibility(true)",
                                                      "SetMargins(0," + std::to_string(c.top) + ",0,0)",
                                                      "LoadURL(https://policy.skyhull.example/p)"}));
  }
}

TEST_F(RouterTest, TheBackButtonClosesThePageAndTheBackKeyDoesNot) {
  Router().OpenURL("https://policy.skyhull.example/a");
  Router().OpenURL("https://policy.skyhull.example/b");
  EXPECT_EQ(WebViewObjects(), 1) << "a new page replaces the one before";
  EXPECT_EQ(View().webView->Url(), "https://policy.skyhull.example/b");

  // Key down and key up fall in separate frames, so the frame sees a complete press of the back
  // key.
  Eng().GetInput().InjectKey(engine::KeyCode::Escape, true);
  Step();
  Eng().GetInput().InjectKey(engine::KeyCode::Escape, false);
  Step();
  EXPECT_TRUE(FrameShown());

  engine::SceneObject* back = GetScene().Find("WebViewCanvas/WebView/Frame/TopBar/BackBtn");
  ASSERT_NE(back, nullptr);
  // Presses the real button of the view file, so its wiring to the close action is tested too.
  back->GetComponent<engine::Button>()->Press();
  Step();
  EXPECT_FALSE(FrameShown());
  EXPECT_FALSE(View().webView);
  EXPECT_EQ(WebViewObjects(), 0);
}

TEST_F(RouterTest, PolicyPagesOpenTheirConfiguredAddressAndAnEmptyOneLogsWhatIsMissing) {
  Router().OpenPrivacyPolicy();
  EXPECT_EQ(View().webView->Url(), TextConst::URL_Privacy_Policy);
  Router().OpenUserAgreement();
  EXPECT_EQ(View().webView->Url(), TextConst::URL_User_Agreement);

  // Closes the agreement page first, so that the hidden frame below is the result of the call that
  // follows.
  View().OnClickBackBtn();
  // The second argument is the text that gets logged as the error.
  Router().OpenConfiguredURL("", "请配置隐私协议链接");
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "请配置隐私协议链接"), 1);
  EXPECT_FALSE(FrameShown());
  EXPECT_EQ(WebViewObjects(), 0);
}

TEST_F(RouterTest, TheFeedbackMailGoesToTheHostsMailClass) {
  Router().JumpToMail(std::string(TextConst::FEED_BACK_EMAIL), TextConst::GetFeedbackSubject(), "卡住了");
  const auto mails = java_.host->Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].to, TextConst::FEED_BACK_EMAIL);
  EXPECT_EQ(mails[0].subject, "【TessivarAndroid】反馈");
  EXPECT_EQ(mails[0].body, "卡住了");
  // Java tells overloads apart by argument types, so the three types are checked as well as the
  // values.
  const auto calls = java_.java->Calls("sendEmail", RouterMangager::kEmailClass);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].argTypes, (std::vector<std::string>{"java.lang.String", "java.lang.String", "java.lang.String"}));

  JavaBridge::SetBackend(nullptr);
  EXPECT_NO_THROW(Router().JumpToMail("a@b.example", "s", "b"));
  // A count of one also covers the first mail: sending it with the host present logged no such
  // error.
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "RouterMangager.JumpToMail"), 1);
}

TEST_F(RouterTest, WithoutAPageFrameInTheSceneNothingOpens) {
  // Takes the frame away with its canvas, so the router has to cope with a scene that holds no
  // view.
  GetScene().Destroy(GetScene().Find("WebViewCanvas"));
  Router().OpenURL("https://policy.skyhull.example/a");
  EXPECT_EQ(log_.Count(engine::LogLevel::Error, "RouterMangager.OpenURL: the scene has no WebView"), 1);
}

}  // namespace
