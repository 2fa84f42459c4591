// The HTTP client's outcomes reach the main thread only: many concurrent loopback requests answered
// from the server's thread while the client's transfers run, and a promise settled on another thread.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/HttpClient.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

class HttpClientThreadsTest : public skytest::EngineFixture {
 protected:
  ~HttpClientThreadsTest() override { engine_.reset(); }  // the client's connections close first
  skytest::LoopbackServer server_{true};
};

TEST_F(HttpClientThreadsTest, ConcurrentRepliesAreDeliveredOnTheMainThread) {
  server_.Http().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.matches[1].str(), "text/plain");
  });
  auto* http = Eng().AddService(std::make_unique<engine::HttpClient>());
  constexpr int kRequests = 40;
  std::vector<int> answers;  // main thread only
  int offMain = 0;
  for (int i = 0; i < kRequests; ++i) {
    http->Fetch(engine::HttpRequest::Get(server_.Base() + "/n/" + std::to_string(i)))
        .Then([&](const engine::HttpResponse& r) {
          if (!Eng().IsMainThread()) ++offMain;
          answers.push_back(std::stoi(r.body));
        });
  }
  for (int frame = 0; frame < 3000 && answers.size() < kRequests; ++frame) {
    http->WaitForActivity(20);
    Step();
  }
  ASSERT_EQ(answers.size(), static_cast<size_t>(kRequests));
  std::sort(answers.begin(), answers.end());
  for (int i = 0; i < kRequests; ++i) EXPECT_EQ(answers[static_cast<size_t>(i)], i);
  EXPECT_EQ(offMain, 0);
}

TEST_F(HttpClientThreadsTest, APromiseSettledElsewhereContinuesOnTheMainThread) {
  engine::Promise<int> promise;
  int seen = 0;  // main thread only
  bool onMain = false;
  promise.Then([&](int v) {
    onMain = Eng().IsMainThread();
    seen = v;
  });
  std::thread worker([promise] { promise.Resolve(42); });
  worker.join();
  EXPECT_EQ(seen, 0);  // queued, not run on the worker
  Step();
  EXPECT_EQ(seen, 42);
  EXPECT_TRUE(onMain);
}

}  // namespace
