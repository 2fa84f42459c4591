// The web-view stand-in: shows pages in the game, records its calls, and hands only tokenless https
// pages to the browser, as one argument and without a shell.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/ExternalUrlOpener.h"
#include "engine/platform/WebViewObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// The tests load addresses into a web view and check what it shows, what it records and what it
// passes on to the external opener. The fixture installs an opener whose launch function only
// stores the argument list and reports success, so no browser starts and the tests can inspect the
// exact command. The last test checks the opener's address rule directly, without a view.
class WebViewObjectTest : public skytest::EngineFixture {
 protected:
  WebViewObjectTest() {
    engine::WebViewObject::SetExternalOpener(
        std::make_shared<engine::ExternalUrlOpener>([this](const std::vector<std::string>& argv) {
          launched_.push_back(argv);
          return true;
        }));
  }
  // The opener is set through a static function and its callback captures this fixture, so it has
  // to be removed before launched_ is destroyed.
  ~WebViewObjectTest() override { engine::WebViewObject::SetExternalOpener(nullptr); }

  engine::WebViewObject& NewView() {
    auto* obj = GetScene().CreateObject("WebViewObject");
    return *obj->AddComponent<engine::WebViewObject>();
  }

  std::vector<std::vector<std::string>> launched_;
};

TEST_F(WebViewObjectTest, ShowsThePageInGameAndRecordsTheCalls) {
  auto& view = NewView();
  view.Init();
  view.SetVisibility(true);
  view.SetMargins(0, 112, 0, 0);
  view.LoadURL("https://policy.example.com/privacypolicy/Orbwreck/android/index.html");
  EXPECT_TRUE(view.IsVisible());
  EXPECT_EQ(view.GetMargins().top, 112);
  EXPECT_EQ(view.Url(), "https://policy.example.com/privacypolicy/Orbwreck/android/index.html");
  EXPECT_EQ(view.Calls(), (std::vector<std::string>{"Init", "SetVisibility(true)", "SetMargins(0,112,0,0)",
                                                    "LoadURL(https://policy.example.com/privacypolicy/Orbwreck/"
                                                    "android/index.html)"}));
  ASSERT_EQ(launched_.size(), 1u);
  // The address is a single element of the argument list, so its characters are not split or
  // interpreted by a shell.
  EXPECT_EQ(launched_[0], (std::vector<std::string>{"xdg-open", view.Url()}));
  EXPECT_TRUE(view.OpenedExternally());
}

TEST_F(WebViewObjectTest, AnAddressWithATokenNeverLeavesTheGame) {
  auto& view = NewView();
  const std::string rules = "https://game.example.com/game/cash/skyhull/coin/query_rules?auth_token=tk-4d2e";
  view.LoadURL(rules);
  EXPECT_EQ(view.Url(), rules);  // shown in the game
  EXPECT_FALSE(view.OpenedExternally());
  EXPECT_TRUE(launched_.empty());
  // The view keeps the full address, but the token must not appear in the log or in the recorded
  // call.
  EXPECT_EQ(log_.Text().find("tk-4d2e"), std::string::npos);
  EXPECT_EQ(view.Calls().back().find("tk-4d2e"), std::string::npos);

  for (const char* other : {"http://example.com/page", "javascript:alert(1)", "file:///etc/passwd"}) {
    view.LoadURL(other);
    // A refused address leaves the earlier page in Url rather than clearing it.
    EXPECT_EQ(view.Url(), rules) << other;  // refused, the page stays
  }
  EXPECT_TRUE(launched_.empty());
}

// An https address is turned down for a query parameter named auth_token, token or code, even with
// others after it. The last two rows are text that a command line would read as an option, and a
// mailto whose line break would start another header.
TEST(ExternalUrlOpenerTest, OnlyTokenlessHttpsAndMailtoMayOpen) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/help", true},
      {"mailto:help@example.com?subject=x", true},
      {"https://example.com/x?auth_token=a", false},
      {"https://example.com/x?token=a&b=1", false},
      {"https://example.com/x?code=wx-1", false},
      {"http://example.com/", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {"mailto:a@b\r\nBcc: c", false},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ExternalUrlOpener::MayOpen(c.url), c.allowed) << c.url;
}

}  // namespace
