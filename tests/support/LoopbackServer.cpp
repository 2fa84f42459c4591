#include "tests/support/LoopbackServer.h"

#include <sys/socket.h>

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
  // httplib listens with a backlog of 5. A burst of connections (curl opens up to 8 per host) overflows
  // it, and the kernel retries a dropped handshake only a second or more later, longer each time it is
  // dropped again: listening again on the bound socket makes room for every test connection.
  int listening = -1;
  server_->set_socket_options([&listening](socket_t sock) {
    httplib::default_socket_options(sock);
    listening = sock;
  });
  // The socket listens once bound, so clients may connect before the accept loop runs.
  port_ = server_->bind_to_any_port("127.0.0.1");
  server_->set_socket_options(httplib::default_socket_options);  // no callback left borrowing this frame
  if (port_ <= 0 || ::listen(listening, SOMAXCONN) != 0) throw std::runtime_error("cannot bind a loopback port");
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
