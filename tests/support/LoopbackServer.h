#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace skytest {

// A cpp-httplib server on a free port of 127.0.0.1, listening on a thread of its own from the
// constructor until the destructor. Register routes through `Http()` before the first request.
class LoopbackServer {
 public:
  // Plain http; with a certificate and key file, https. A `serial` server answers one connection at a
  // time on its listening thread (one request per connection): the thread-sanitizer tests use it, since
  // Debian's compiled cpp-httplib hands connections between its workers in ways TSan cannot see.
  LoopbackServer();
  explicit LoopbackServer(bool serial);
  LoopbackServer(const std::string& certFile, const std::string& keyFile);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& Http() { return *server_; }
  int Port() const { return port_; }
  // "http://127.0.0.1:port" (or https), to which a path is appended.
  std::string Base(const std::string& host = "127.0.0.1") const;

 private:
  void Listen(bool serial = false);
  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace skytest
