// SDK callbacks arrive on the host's own threads and reach game code only through the main-thread
// queue; posted work runs on the Android UI thread; the recorder names each call's thread.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/RecordingJavaBackend.h"
#include "engine/platform/ThreadName.h"
#include "host/SimulatedHost.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::JavaBridge;
using engine::JavaList;
using engine::JavaSecret;
using engine::JavaValue;

constexpr const char* kSdk = "com.example.AuthSdk";
constexpr const char* kCallback = "com.example.AuthSdk$AuthenticateCallback";

class JavaBridgeThreadsTest : public skytest::EngineFixture {
 protected:
  JavaBridgeThreadsTest() {
    host_ = std::make_shared<host::SimulatedHost>(host::HostConfig{}, clock_);
    // An SDK that answers on its own thread, as the real one does.
    host_->Define(kSdk).StaticMethod(
        "authenticateUser", "(Ljava/lang/String;Ljava/lang/String;ILcom/example/AuthSdk$AuthenticateCallback;)V",
        [](host::HostCall& c) {
          engine::JavaProxy callback = c.args[3].AsProxy();
          const bool ok = c.args[1].AsString().size() == 18;
          for (int i = 0; i < 50; ++i) {
            c.host.SdkThread("antiaddiction").Post([callback, ok, i] { callback.Invoke("onAuthenticated", {ok, i}); });
          }
          return JavaValue();
        });
    recorder_ = std::make_shared<engine::RecordingJavaBackend>(host_);
    JavaBridge::SetBackend(recorder_);
  }
  ~JavaBridgeThreadsTest() override {
    host_->Shutdown();  // before the engine whose queue the callbacks feed
    JavaBridge::SetBackend(nullptr);
  }

  std::shared_ptr<host::SimulatedHost> host_;
  std::shared_ptr<engine::RecordingJavaBackend> recorder_;
};

TEST_F(JavaBridgeThreadsTest, CallbacksReachGameCodeOnlyThroughTheMainThreadQueue) {
  // Game state: plain fields, touched only on the main thread (ThreadSanitizer watches).
  std::vector<int> order;
  int authorised = 0;
  auto proxy = JavaBridge::MainThreadProxy(kCallback, [&](const std::string& method, const JavaList& args) {
    ASSERT_TRUE(Eng().IsMainThread());
    ASSERT_EQ(method, "onAuthenticated");
    if (args[0].AsBool()) ++authorised;
    order.push_back(args[1].AsInt());
  });
  JavaBridge::CallStatic(kSdk, "authenticateUser", JavaSecret{"张三"}, JavaSecret{"11010519491231002X"}, 2, proxy);
  host_->WaitIdle();
  EXPECT_TRUE(order.empty());  // nothing ran on the SDK thread's behalf yet
  EXPECT_EQ(Eng().GetMainThreadQueue().Pending(), 50u);
  Step();
  EXPECT_EQ(authorised, 50);
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[static_cast<size_t>(i)] = i;
  EXPECT_EQ(order, expected);

  auto calls = recorder_->Calls("authenticateUser");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].thread, "main");
  EXPECT_EQ(calls[0].argTypes, (std::vector<std::string>{"java.lang.String", "java.lang.String", "int", kCallback}));
  auto callbacks = recorder_->Calls("onAuthenticated");
  ASSERT_EQ(callbacks.size(), 50u);
  EXPECT_EQ(callbacks[0].thread, "sdk-antiaddiction");
  EXPECT_EQ(callbacks[0].args[0], "true");
  // The name and the identity number never reach a record or the log.
  for (const std::string& text : {recorder_->Text(), log_.Text()}) {
    EXPECT_EQ(text.find("张三"), std::string::npos) << text;
    EXPECT_EQ(text.find("11010519491231002X"), std::string::npos) << text;
  }
}

TEST_F(JavaBridgeThreadsTest, DirectProxiesAnswerOnTheSdkThreadAndUiWorkRunsOnTheUiThread) {
  std::atomic<int> onSdkThread{0};
  auto proxy = JavaBridge::Proxy(kCallback, [&](const std::string&, const JavaList&) {
    if (engine::ThreadName::Current() == "sdk-antiaddiction") ++onSdkThread;
    return JavaValue();
  });
  JavaBridge::CallStatic(kSdk, "authenticateUser", "x", "y", 1, proxy);
  host_->WaitIdle();
  EXPECT_EQ(onSdkThread, 50);

  std::atomic<int> onUi{0};
  for (int i = 0; i < 10; ++i) {
    JavaBridge::RunOnUiThread([&] { onUi += engine::ThreadName::Current() == "android-ui"; });
  }
  // The activity's own runOnUiThread, with a Java runnable.
  auto runnable = JavaBridge::Proxy("java.lang.Runnable", [&](const std::string& method, const JavaList&) {
    if (method == "run" && engine::ThreadName::Current() == "android-ui") ++onUi;
    return JavaValue();
  });
  JavaBridge::Call(JavaBridge::CurrentActivity(), "runOnUiThread", runnable);
  host_->WaitIdle();
  EXPECT_EQ(onUi, 11);
  EXPECT_EQ(recorder_->Calls("runOnUiThread").size(), 11u);
}

}  // namespace
