// 100 requests started in one frame against a loopback server: the frames (of 1/60 s, each waiting
// on the network at most its length) until every one has completed.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/HttpClient.h"

namespace {

void BM_HundredConcurrentRequests(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  httplib::Server server;
  server.set_tcp_nodelay(true);  // no Nagle stall between a reply's header and body writes
  server.new_task_queue = [] { return new httplib::ThreadPool(128); };
  server.Get("/coin", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"error_code":0,"data":{"coin":1234}})", "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  engine::Engine engine;
  auto* http = engine.AddService(std::make_unique<engine::HttpClient>());
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/coin";
  int64_t frames = 0;
  int failures = 0;
  for (auto _ : state) {
    int done = 0;
    for (int i = 0; i < 100; ++i) {
      http->Send(
          engine::HttpRequest::Get(url), [&](engine::HttpResponse&) { ++done; },
          [&](const engine::HttpError&) { ++done, ++failures; });
    }
    int64_t n = 0;
    while (done < 100) {
      http->WaitForActivity(16);
      engine.Tick(1.0f / 60);
      ++n;
    }
    frames += n;
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["failures"] = failures;
  engine.Quit();
  server.stop();
  listener.join();
}
BENCHMARK(BM_HundredConcurrentRequests)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
