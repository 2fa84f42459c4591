#include "tests/support/LoopbackServer.h"

#include <stdexcept>

namespace skytest {

namespace {

// Runs each connection on the thread that accepted it.
class InlineTaskQueue : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> fn) override { fn(); }
  void shutdown() override {}
};

}  // namespace

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) { Listen(); }

LoopbackServer::LoopbackServer(bool serial) : server_(std::make_unique<httplib::Server>()) { Listen(serial); }

LoopbackServer::LoopbackServer(const std::string& certFile, const std::string& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())), tls_(true) {
  if (!server_->is_valid()) throw std::runtime_error("cannot load the test certificate");
  Listen();
}

void LoopbackServer::Listen(bool serial) {
  server_->set_tcp_nodelay(true);  // no Nagle stall between a reply's header and body writes
  if (serial) {
    server_->set_keep_alive_max_count(1);  // a kept-alive connection would hold the only thread
    server_->new_task_queue = [] { return new InlineTaskQueue(); };
  } else {
    // Enough workers that every concurrent test connection is served at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(128); };
  }
  // The socket listens once bound, so clients may connect before the accept loop runs.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // `stop` only reaches a server whose accept loop runs; wait for it (briefly) so it always does.
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  server_->stop();
  thread_.join();
}

std::string LoopbackServer::Base(const std::string& host) const {
  return std::string(tls_ ? "https://" : "http://") + host + ":" + std::to_string(port_);
}

}  // namespace skytest
