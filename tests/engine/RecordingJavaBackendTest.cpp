// The recording Java backend: what it writes down, what it answers, and what it never writes down.
#include <gtest/gtest.h>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBackend.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaBridge;
using engine::JavaList;
using engine::JavaMap;
using engine::JavaObject;
using engine::JavaSecret;

// Sends calls through JavaBridge to a recording backend and compares the lines it writes with the
// calls made. The fixture owns the recorder and installs it as the bridge's backend for the length
// of one test. A test may prepare an answer first, then calls through the bridge, and finally
// reads the records, the recorder's text and the captured log.
class RecordingJavaBackendTest : public skytest::EngineFixture {
 protected:
  // The recorder exists by now, since members are initialised before the constructor body runs.
  RecordingJavaBackendTest() { JavaBridge::SetBackend(recorder_); }
  // The backend is a setting of the whole bridge, so it is cleared here; otherwise the next test
  // would still reach this recorder.
  ~RecordingJavaBackendTest() override { JavaBridge::SetBackend(nullptr); }
  std::shared_ptr<engine::RecordingJavaBackend> recorder_ = std::make_shared<engine::RecordingJavaBackend>();
};

TEST_F(RecordingJavaBackendTest, RecordsEveryCallWithThreadTypesAndValues) {
  JavaObject usage = JavaBridge::CallStatic<JavaObject>("com.Vorpane.business.Orvik", "usage");
  EXPECT_TRUE(usage.IsNull());  // no inner backend and no answer: the default
  recorder_->Answer("com.Vorpane.business.Orvik", "hasCache", true);
  EXPECT_TRUE(JavaBridge::CallStatic<bool>("com.Vorpane.business.Orvik", "hasCache", 1001));
  EXPECT_EQ(JavaBridge::CallStatic<int32_t>("com.Vorpane.business.Orvik", "getPlayMode"), 0);
  JavaObject helper = JavaBridge::New("com.Quorrin.util.Utils");
  JavaBridge::Call(helper, "recordEvent", "Shop_Show", JavaMap{{"from", "home"}, {"level", 3}}, 2.5f, int64_t{7},
                   JavaList{true, 1.5});

  auto records = recorder_->Records();
  // Preparing an answer is not a call and leaves no record. The five are usage, hasCache,
  // getPlayMode, the new helper and recordEvent, which puts hasCache at index 1 and the
  // constructor at 3.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1].Line(), "[main] static com.Vorpane.business.Orvik.hasCache(int 1001) -> true");
  EXPECT_EQ(records[3].kind, "new");
  EXPECT_EQ(records[4].Line(),
            "[main] call com.Quorrin.util.Utils.recordEvent(java.lang.String \"Shop_Show\", java.util.HashMap "
            "{from=\"home\", level=3}, float 2.5f, long 7L, java.util.ArrayList [true, 1.5])");
  EXPECT_TRUE(log_.Contains("java [main] static com.Vorpane.business.Orvik.hasCache(int 1001) -> true"));
}

TEST_F(RecordingJavaBackendTest, SecretsAreRedactedEverywhere) {
  // Each of these values is sent below by at least one route: as an answer, an argument, a map
  // value or part of a longer text.
  const char* secrets[] = {"tok-91f2", "0a1b2c-code", "李四", "440301199001011234", "ck-77e1"};
  recorder_->Answer("com.Vorpane.business.Orvik", "getToken", std::string("tok-91f2"));
  // Redaction touches what is written down, not the answer: the caller still gets the real token.
  EXPECT_EQ(JavaBridge::CallStatic<std::string>("com.Vorpane.business.Orvik", "getToken"), "tok-91f2");  // passed on
  JavaBridge::CallStatic("com.Vorpane.business.Orvik", "setToken", "tok-91f2");
  JavaBridge::CallStatic("com.account.Sdk", "login", "auth_token=ck-77e1");
  JavaBridge::CallStatic("com.account.Sdk", "bind", JavaSecret{"0a1b2c-code"}, "visible");
  JavaBridge::CallStatic("com.umeng.Game", "event", "verify",
                         JavaMap{{"name", "李四"}, {"id_card", "440301199001011234"}, {"step", "2"}});
  JavaBridge::CallStatic("com.log.Sdk", "write", "cookie auth_token=ck-77e1; user 440301199001011234 done");

  // The recorder's own text and the engine log are joined, so one search covers both places.
  const std::string text = recorder_->Text() + log_.Text();
  for (const char* s : secrets) EXPECT_EQ(text.find(s), std::string::npos) << s << "\n" << text;
  // Hiding everything would also pass the search above, so these checks require the harmless
  // neighbours to survive, and the last one requires that only the value inside a sentence is
  // replaced.
  EXPECT_NE(text.find("\"visible\""), std::string::npos);
  EXPECT_NE(text.find("step=\"2\""), std::string::npos);
  EXPECT_NE(text.find("\"cookie auth_token=***; user *** done\""), std::string::npos) << text;
}

}  // namespace
