// The simulated host behind the Java bridge: method lookup by JNI signature, the errors of calls
// that match nothing, and the first host classes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/ExternalUrlOpener.h"
#include "engine/platform/JavaBridge.h"
#include "host/SimulatedHost.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::JavaBridge;
using engine::JavaError;
using engine::JavaList;
using engine::JavaMap;
using engine::JavaObject;
using engine::JavaValue;

class SimulatedHostTest : public skytest::EngineFixture {
 protected:
  // Makes a new host on the fixture's clock and puts it behind the bridge. A test that calls it
  // again shuts the old host down first, because host_ is overwritten here.
  void Install(host::HostConfig config = {}) {
    host_ = std::make_shared<host::SimulatedHost>(std::move(config), clock_);
    JavaBridge::SetBackend(host_);
  }
  SimulatedHostTest() { Install(); }
  ~SimulatedHostTest() override {
    // The bridge lets go of the host before it shuts down, so no later call is routed to a stopped
    // host.
    JavaBridge::SetBackend(nullptr);
    host_->Shutdown();
  }

  // The message of the JavaError that `call` throws.
  template <class F>
  std::string ErrorOf(F call) {
    // Catches JavaError alone; any other exception escapes and fails the test by itself. A call
    // that throws nothing is recorded as a failure and yields an empty text, so the caller's own
    // checks still run.
    try {
      call();
    } catch (const JavaError& e) {
      return e.what();
    }
    ADD_FAILURE() << "no JavaError";
    return {};
  }

  std::shared_ptr<host::SimulatedHost> host_;
};

TEST_F(SimulatedHostTest, MethodsAreFoundByNameArgumentKindsAndResult) {
  std::vector<std::string> seen;
  // The two "show" overloads differ just in their signatures, so each call below must be matched
  // by its arguments: an int and a string pick the first, an activity, an int and a boolean the
  // second.
  host_->Define("com.example.Sdk")
      .StaticMethod(
          "show", "(ILjava/lang/String;)V",
          [&](host::HostCall& c) {
            seen.push_back("show(int " + std::to_string(c.args[0].AsInt()) + ", " + c.args[1].AsString() + ")");
            return JavaValue();
          })
      .StaticMethod("show", "(Landroid/app/Activity;IZ)V",
                    [&](host::HostCall& c) {
                      seen.push_back("show(activity, " + std::to_string(c.args[1].AsInt()) + ", " +
                                     (c.args[2].AsBool() ? "true" : "false") + ")");
                      return JavaValue();
                    })
      .StaticMethod("sum", "(JFDLjava/util/HashMap;Ljava/util/ArrayList;)J",
                    [](host::HostCall& c) {
                      // Each argument kind leaves its mark on the result: 10 from the long, 1.5 +
                      // 2.5 = 4 from the float and double, and 1 + 2 = 3 from the sizes of the map
                      // and the list, 17 in all.
                      return JavaValue(c.args[0].AsLong() +
                                       static_cast<int64_t>(c.args[1].AsFloat() + c.args[2].AsDouble()) +
                                       static_cast<int64_t>(c.args[3].AsMap().size() + c.args[4].AsList().size()));
                    })
      .StaticMethod("echo", "(Ljava/lang/Object;)Ljava/lang/Object;", [](host::HostCall& c) { return c.args[0]; });

  JavaBridge::CallStatic("com.example.Sdk", "show", 7, "seven");
  JavaBridge::CallStatic("com.example.Sdk", "show", JavaBridge::CurrentActivity(), 3, true);
  // The null string then reads as empty text, hence "show(int 8, )".
  JavaBridge::CallStatic("com.example.Sdk", "show", 8, nullptr);  // null passes for a string
  EXPECT_EQ(seen, (std::vector<std::string>{"show(int 7, seven)", "show(activity, 3, true)", "show(int 8, )"}));
  EXPECT_EQ(JavaBridge::CallStatic<int64_t>("com.example.Sdk", "sum", int64_t{10}, 1.5f, 2.5, JavaMap{{"a", "1"}},
                                            JavaList{1, 2}),
            17);
  // An activity passes where java.lang.Object is asked for, and comes back as itself.
  EXPECT_EQ(JavaBridge::CallStatic<JavaObject>("com.example.Sdk", "echo", JavaBridge::CurrentActivity()),
            JavaBridge::CurrentActivity());
}

TEST_F(SimulatedHostTest, ACallThatMatchesNothingNamesClassMethodAndArgumentTypes) {
  struct Case {
    const char* name;
    std::function<void()> call;
    // Fragments that must all occur in the error text; its exact wording stays free.
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"unknown class",
       [] { JavaBridge::CallStatic("com.example.Missing", "run", 1); },
       {"com.example.Missing", "run", "int"}},
      {"wrong argument type",
       [] {
         // The activity fits the first parameter, but 5 is no string. The message must name the
         // argument types as passed, with the activity's concrete class, and the signature that
         // was on offer.
         JavaBridge::Call(JavaBridge::New("com.Quorrin.util.ToastUtils"), "toast", JavaBridge::CurrentActivity(), 5);
       },
       {"com.Quorrin.util.ToastUtils", "toast", "com.skyhull.app.GameActivity, int",
        "void toast(android.app.Activity, java.lang.String)"}},
      {"wrong result type",
       [] { JavaBridge::Call<int32_t>(JavaBridge::New("BridgeHelper"), "getDebugMode"); },
       {"BridgeHelper", "getDebugMode", "returning int", "boolean getDebugMode()"}},
      {"unknown method",
       [] { JavaBridge::Call<bool>(JavaBridge::New("BridgeHelper"), "isVip", "x"); },
       {"BridgeHelper", "isVip", "java.lang.String"}},
      {"static call of an instance method",
       [] { JavaBridge::CallStatic<bool>("BridgeHelper", "getDebugMode"); },
       {"BridgeHelper", "getDebugMode"}},
      {"constructor",
       [] { JavaBridge::New("com.Quorrin.util.EmailUtils", 1L); },
       {"com.Quorrin.util.EmailUtils", "long"}},
      {"field",
       [] { JavaBridge::GetStatic<JavaObject>(host::SimulatedHost::kPlayerClass, "currentView"); },
       {host::SimulatedHost::kPlayerClass, "currentView"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The call is made here and not when the table is built, so each error arises under its own
    // trace name.
    const std::string message = ErrorOf(c.call);
    for (const auto& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message << " lacks " << m;
  }
  // Without a backend this call must fail for that reason. The text is checked because a static
  // call to an instance method would throw a JavaError anyway.
  JavaBridge::SetBackend(nullptr);
  EXPECT_NE(ErrorOf([] { JavaBridge::CallStatic("BridgeHelper", "isGDT"); }).find("no Java backend"),
            std::string::npos);
}

TEST_F(SimulatedHostTest, ToastsReachTheBoardInOrderAndShowOneAfterTheOther) {
  std::vector<std::string> presented;
  // The presenter hears of each toast as it is posted, without waiting for the one before to
  // finish; the clock does not move between the two calls.
  host_->Toasts().SetPresenter([&](const std::string& text) { presented.push_back(text); });
  for (const char* msg : {"金币不足", "视频还没准备好"}) {
    JavaObject toast = JavaBridge::New("com.Quorrin.util.ToastUtils");
    JavaBridge::Call(toast, "toast", JavaBridge::CurrentActivity(), msg);
  }
  EXPECT_EQ(presented, (std::vector<std::string>{"金币不足", "视频还没准备好"}));
  // Both toasts were posted at this one moment, so their turns are queued: the first holds from
  // t0, the second takes over exactly at t0 + kShowMs, and at twice that nothing is left. The
  // history keeps both even so.
  const int64_t t0 = clock_->NowMs();
  EXPECT_EQ(host_->Toasts().Current(t0), "金币不足");
  EXPECT_EQ(host_->Toasts().Current(t0 + host::ToastBoard::kShowMs), "视频还没准备好");
  EXPECT_EQ(host_->Toasts().Current(t0 + 2 * host::ToastBoard::kShowMs), std::nullopt);
  EXPECT_EQ(host_->Toasts().History().size(), 2u);
}

TEST_F(SimulatedHostTest, BridgeHelperFlagsAreFalseUnlessTheSettingsSayOtherwise) {
  JavaObject helper = JavaBridge::New("BridgeHelper");
  EXPECT_FALSE(JavaBridge::Call<bool>(helper, "getDebugMode"));
  EXPECT_FALSE(JavaBridge::Call<bool>(helper, "isGDT"));

  skytest::TempDir dir;
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // loaded. "yes" is a JSON string, which must not be taken for true.
  std::ofstream(dir.Path() / "host.json") << R"({"debugMode": true, "isGDT": "yes"})";
  host_->Shutdown();
  Install(host::HostConfig::Load(dir.Path() / "host.json"));
  // Made anew, because the earlier helper came from the host that was just shut down.
  helper = JavaBridge::New("BridgeHelper");
  EXPECT_TRUE(JavaBridge::Call<bool>(helper, "getDebugMode"));
  EXPECT_FALSE(JavaBridge::Call<bool>(helper, "isGDT"));  // not a boolean: ignored, and said so
  EXPECT_TRUE(log_.Contains("\"isGDT\" must be true or false"));
}

TEST_F(SimulatedHostTest, MailIsRecordedAndOpenedAsOneArgumentWithoutAShell) {
  std::vector<std::vector<std::string>> launched;
  host::HostConfig config;
  // Stands in for starting a program: it keeps the argument list and reports success, so the test
  // opens no mail client.
  config.opener = std::make_shared<engine::ExternalUrlOpener>([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  host_->Shutdown();
  Install(config);
  // The subject holds an ampersand, which would split the query if left bare, and the body holds
  // shell signs and a line break followed by a header-like line. All of it has to arrive as plain
  // text inside the one address.
  JavaBridge::Call(JavaBridge::New("com.Quorrin.util.EmailUtils"), "sendEmail", "help@example.com", "反馈 & more",
                   "id=1; rm -rf ~ $(reboot)\nBcc: x@evil");
  ASSERT_EQ(host_->Mails().size(), 1u);
  // The record keeps the subject as it was given; the encoding applies to the launched address.
  EXPECT_EQ(host_->Mails()[0].subject, "反馈 & more");
  ASSERT_EQ(launched.size(), 1u);
  // Exactly two entries, the program and the address: a body split at its spaces would give more.
  // The size is asserted because the entries are indexed next.
  ASSERT_EQ(launched[0].size(), 2u);
  EXPECT_EQ(launched[0][0], "xdg-open");
  EXPECT_EQ(
      launched[0][1],
      "mailto:help@example.com?subject=%E5%8F%8D%E9%A6%88%20%26%20more&body=id%3D1%3B%20rm%20-rf%20~%20%24%28reboot%29"
      "%0ABcc%3A%20x%40evil");
}

TEST_F(SimulatedHostTest, ThePlayerClassHoldsTheCurrentActivity) {
  // Read as a static field of the player class, it must be the same object that the bridge hands
  // out and carry the host's activity class.
  JavaObject activity = JavaBridge::GetStatic<JavaObject>(host::SimulatedHost::kPlayerClass, "currentActivity");
  EXPECT_EQ(activity, JavaBridge::CurrentActivity());
  EXPECT_EQ(activity.ClassName(), host::SimulatedHost::kActivityClass);
}

}  // namespace
