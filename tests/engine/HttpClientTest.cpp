// The HTTP client against real servers on loopback ports: methods, bodies, headers, policies,
// failures, retries and HTTPS with a certificate authority made here.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "engine/platform/HttpClient.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Json;

// Answers what it received: method, path, query, body and the headers the tests look at.
void AddEcho(httplib::Server& s) {
  // One handler serves GET, POST and PUT, so a test can read in the reply what arrived on the
  // wire. It runs on the server's side and touches nothing but its own request and reply.
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    Json j;
    j["method"] = req.method;
    j["path"] = req.path;
    j["body"] = req.body;
    // The value arrives percent-decoded, and is an empty string when the request has no q
    // parameter.
    j["query"] = req.get_param_value("q");
    for (const char* h : {"Cookie", "Authorization", "Content-Type", "X-Default", "X-Custom", "Expect"}) {
      // An absent header becomes JSON null, so a test can tell "not sent" from "sent empty". The
      // lookup ignores case, but the reply uses the spelling from the list above as its key.
      j["headers"][h] = req.has_header(h) ? Json(req.get_header_value(h)) : Json(nullptr);
    }
    res.set_content(j.dump(), "application/json");
  };
  s.Get("/echo", echo);
  s.Post("/echo", echo);
  s.Put("/echo", echo);
}

// What the client reported for one request.
struct Result {
  // Set by either callback. It stays false for a request that was cancelled or has not settled
  // yet, which is what several tests check.
  bool done = false;
  std::optional<HttpResponse> response;
  std::optional<HttpError> error;
};

class HttpClientTest : public skytest::EngineFixture {
 protected:
  // The client takes the fixture's clock, so retry delays pass when a test advances that clock and
  // not with real time. The engine owns the client; http_ is just a pointer to it.
  HttpClientTest() {
    AddEcho(server_.Http());
    engine::HttpClientConfig config;
    config.clock = clock_;
    http_ = Eng().AddService(std::make_unique<HttpClient>(config));
  }

  // Starts a request without running a frame. Both callbacks share ownership of the Result, so a
  // callback that runs after the caller has dropped its pointer still writes to live memory.
  std::shared_ptr<Result> Send(HttpRequest request) {
    auto r = std::make_shared<Result>();
    http_->Send(
        std::move(request),
        [r](HttpResponse& resp) {
          r->done = true;
          r->response = resp;
        },
        [r](const HttpError& e) {
          r->done = true;
          r->error = e;
        });
    return r;
  }

  // Frames until `done` holds; each frame waits a little for the network instead of spinning.
  ~HttpClientTest() override { engine_.reset(); }  // closes the client's connections before the server stops

  template <class Pred>
  void RunUntil(Pred done, HttpClient* client = nullptr) {
    // The cap of 3000 frames turns a request that never settles into a test failure instead of a
    // hang. A test that uses a second client passes it in, because the wait has to be on the
    // client whose transfer is running.
    for (int i = 0; i < 3000 && !done(); ++i) {
      (client ? client : http_)->WaitForActivity(20);
      Step();
    }
    // ASSERT leaves this function alone, not the test that called it. Callers therefore still
    // check response or error before reading them.
    ASSERT_TRUE(done()) << "the network did not settle";
  }

  // Sends and runs frames until one callback has fired. If the frame cap is hit, the Result comes
  // back with neither a response nor an error.
  std::shared_ptr<Result> Complete(HttpRequest request) {
    auto r = Send(std::move(request));
    RunUntil([&] { return r->done; });
    return r;
  }

  // With no reply this records a failure, including the client's error text, and returns a null
  // Json so that the body of an empty optional is not read.
  Json EchoOf(const Result& r) {
    EXPECT_TRUE(r.response) << (r.error ? r.error->what() : "no reply");
    return r.response ? Json::parse(r.response->body) : Json();
  }

  // Members of this class are destroyed before those of the base, so the server would go away
  // ahead of the base's engine. The destructor resets the engine first for that reason, and http_
  // dangles from then on.
  skytest::LoopbackServer server_;
  HttpClient* http_ = nullptr;
};

TEST_F(HttpClientTest, EveryMethodAndBodyKindArrivesAsSent) {
  // The body is compared byte for byte, so key order and escaping count. A null contentType means
  // the header is not checked for that case.
  struct Case {
    const char* name;
    HttpRequest request;
    const char* method;
    const char* body;
    const char* contentType;
  };
  const std::string url = server_.Base() + "/echo";
  // In the form case the separators inside a value must be escaped: "a&b=c 金" turns & into %26, =
  // into %3D, the space into %20 and 金 into its three UTF-8 bytes %E9%87%91. Left raw, the & would
  // start another field.
  Case cases[] = {
      {"get", HttpRequest::Get(url + "?q=%E9%87%91%E5%B8%81"), "GET", "", nullptr},
      {"post json", HttpRequest::Post(url).JsonBody({{"itemId", 10001}, {"name", "飞船"}}), "POST",
       R"({"itemId":10001,"name":"飞船"})", "application/json; charset=utf-8"},
      {"post form", HttpRequest::Post(url).FormBody({{"draw", "1"}, {"note", "a&b=c 金"}}), "POST",
       "draw=1&note=a%26b%3Dc%20%E9%87%91", "application/x-www-form-urlencoded"},
      {"put json", HttpRequest::Put(url).JsonBody({{"x", 1}}), "PUT", R"({"x":1})", "application/json; charset=utf-8"},
      {"post empty", HttpRequest::Post(url), "POST", "", nullptr},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Complete(c.request);
    Json echo = EchoOf(*r);
    EXPECT_EQ(r->response->status, 200);
    EXPECT_EQ(echo["method"], c.method);
    EXPECT_EQ(echo["body"], c.body);
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address.
    if (c.method == std::string("GET")) {
      EXPECT_EQ(echo["query"], "金币");
    }
    // An Expect header asks the server for an interim answer before the body is sent, which would
    // add a round trip to a POST or PUT.
    EXPECT_EQ(echo["headers"]["Expect"], nullptr);
    if (c.contentType) {
      EXPECT_EQ(echo["headers"]["Content-Type"], c.contentType);
    }
  }
  EXPECT_EQ(EchoOf(*Complete(HttpRequest::Post(url).FormBody({{"a", "1"}}))).at("headers").at("Content-Type"),
            "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, DefaultHeadersAreSentAndARequestHeaderReplacesThem) {
  const std::string url = server_.Base() + "/echo";
  http_->SetDefaultHeader("X-Default", "one");
  http_->SetDefaultHeader("X-Default", "two");  // replaces, never duplicates
  Json echo = EchoOf(*Complete(HttpRequest::Get(url).Header("X-Custom", "mine")));
  EXPECT_EQ(echo["headers"]["X-Default"], "two");
  EXPECT_EQ(echo["headers"]["X-Custom"], "mine");

  // Header names are matched without regard to case: the lower-case name here replaces the default
  // "X-Default", and the removal below finds it under yet another spelling.
  echo = EchoOf(*Complete(HttpRequest::Get(url).Header("x-default", "override")));
  EXPECT_EQ(echo["headers"]["X-Default"], "override");

  http_->RemoveDefaultHeader("x-DEFAULT");
  echo = EchoOf(*Complete(HttpRequest::Get(url)));
  EXPECT_EQ(echo["headers"]["X-Default"], nullptr);

  // A header that would smuggle in another line is refused before anything is sent.
  auto r = Complete(HttpRequest::Get(url).Header("X-Custom", "a\r\nX-Injected: 1"));
  ASSERT_TRUE(r->error);
  EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Refused);
}

TEST_F(HttpClientTest, TheGameServerCookieGoesToThatHostOnlyAndNeverToTheLog) {
  const std::string secret = "auth_token=tok-5f3a9c";
  http_->SetGameServerHost("127.0.0.1");
  http_->SetDefaultHeader("Cookie", secret);
  http_->SetDefaultHeader("Authorization", "Bearer tok-5f3a9c");

  // Cookie, body and query each carry a marker text of their own, so if one turns up in the log,
  // the failure message tells which part of a request leaked.
  Json toGame = EchoOf(*Complete(HttpRequest::Post(server_.Base() + "/echo").JsonBody({{"pay", "body-7d1e"}})));
  EXPECT_EQ(toGame["headers"]["Cookie"], secret);
  EXPECT_EQ(toGame["headers"]["Authorization"], "Bearer tok-5f3a9c");
  // The same server under another name stands for a picture host: no credentials go there.
  Json toOther = EchoOf(*Complete(HttpRequest::Get(server_.Base("localhost") + "/echo?token=q-8b2c")));
  EXPECT_EQ(toOther["headers"]["Cookie"], nullptr);
  EXPECT_EQ(toOther["headers"]["Authorization"], nullptr);
  // A request that brings its own cookie sends that one.
  Json own = EchoOf(*Complete(HttpRequest::Get(server_.Base() + "/echo").Header("Cookie", "auth_token=pay-only")));
  EXPECT_EQ(own["headers"]["Cookie"], "auth_token=pay-only");

  // Failures are logged too; none of the secrets, bodies or queries may appear.
  Complete(HttpRequest::Get(server_.Base() + "/missing?auth_token=tok-5f3a9c"));
  const std::string log = log_.Text();
  // Shows that the failed request was logged at all. Without this, the checks below would also
  // pass on an empty log.
  EXPECT_NE(log.find("/missing"), std::string::npos) << log;
  for (const char* s : {"tok-5f3a9c", "body-7d1e", "q-8b2c", "pay-only"})
    EXPECT_EQ(log.find(s), std::string::npos) << s;
}

TEST_F(HttpClientTest, PlainHttpToAnotherHostIsRefusedWithoutSending) {
  for (const char* url : {"http://example.com/game/cash", "http://192.168.1.10:8080/x", "http://127.0.0.1.example.com/",
                          "ftp://127.0.0.1/file", "file:///etc/passwd", "not a url"}) {
    SCOPED_TRACE(url);
    auto r = Send(HttpRequest::Get(url));
    EXPECT_FALSE(r->done);  // never inside Send
    // One frame is enough to deliver a refusal, since there is no network to wait for.
    Step();
    ASSERT_TRUE(r->error);
    EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Refused);
  }
  EXPECT_EQ(http_->Pending(), 0u);
}

TEST_F(HttpClientTest, FailuresCarryTheirKindAndStatus) {
  server_.Http().Get("/status/500", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("internal", "text/plain");
  });
  server_.Http().Get("/big", [](const httplib::Request&, httplib::Response& res) {
    // A fixed body is sent with its length in the headers, so the client can learn of the excess
    // before reading the body.
    res.set_content(std::string(300'000, 'x'), "text/plain");
  });
  // Streams without announcing a length, so only counting the bytes can stop it.
  server_.Http().Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
    // Five chunks of 64,000 bytes make 320,000, well over the 100,000 allowed below. A write fails
    // once the client has hung up, and returning false then ends the stream.
    res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      std::string chunk(64'000, 'y');
      for (int i = 0; i < 5; ++i) {
        if (!sink.write(chunk.data(), chunk.size())) return false;
      }
      sink.done();
      return true;
    });
  });
  server_.Http().Get("/text", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("<html>not json</html>", "text/html");
  });

  auto r = Complete(HttpRequest::Get(server_.Base() + "/status/500"));
  ASSERT_TRUE(r->error);
  EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Status);
  EXPECT_EQ(r->error->Status(), 500);

  for (const char* path : {"/big", "/big-chunked"}) {
    r = Complete(HttpRequest::Get(server_.Base() + path).MaxReplyBytes(100'000));
    ASSERT_TRUE(r->error) << path;
    EXPECT_EQ(r->error->GetKind(), HttpError::Kind::TooLarge) << path;
  }
  // The limit is inclusive: a body of exactly 300,000 bytes passes a limit of 300,000.
  r = Complete(HttpRequest::Get(server_.Base() + "/big").MaxReplyBytes(300'000));
  ASSERT_TRUE(r->response);
  EXPECT_EQ(r->response->body.size(), 300'000u);

  std::optional<Json> json;
  std::exception_ptr error;
  http_->FetchJson(HttpRequest::Get(server_.Base() + "/text"))
      .Then([&](const Json& j) { json = j; })
      .Catch([&](std::exception_ptr e) { error = e; });
  // Waits for either outcome, so a page wrongly accepted as JSON fails at the next line and not
  // after thousands of frames.
  RunUntil([&] { return error || json; });
  ASSERT_TRUE(error);
  // An exception_ptr can't be inspected directly; rethrowing it gives back the type. An exception
  // of another type would escape the test body and be reported as a failure.
  try {
    std::rethrow_exception(error);
  } catch (const HttpError& e) {
    EXPECT_EQ(e.GetKind(), HttpError::Kind::Malformed);
  }
}

// A TCP socket bound to a free port of 127.0.0.1, which it keeps while open.
int BindLoopback(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Zeroing the address leaves the port at 0, which asks the system to pick a free one.
  // getsockname then reads back which port that was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// A listener that answers every connection with bytes that are not HTTP.
class GarbageServer {
 public:
  // The socket is listening before the thread starts, so a client can connect as soon as the
  // constructor returns. The thread takes one connection, answers it and ends.
  GarbageServer() {
    fd_ = BindLoopback(port_);
    listen(fd_, 4);
    thread_ = std::thread([this] {
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buf[4096];
      // The request is read before the answer goes out, because closing a TCP socket with unread
      // input can reset the connection and the client might then see a transport failure instead
      // of the bad reply.
      [[maybe_unused]] auto n = read(c, buf, sizeof buf);
      const char reply[] = "SSH-2.0-OpenSSH_9.2\r\n\x01\x02\x03 garbage\r\n\r\n";
      // The - 1 leaves out the string's terminating null byte.
      [[maybe_unused]] auto w = write(c, reply, sizeof reply - 1);
      close(c);
    });
  }
  ~GarbageServer() {
    // Shutting the socket down wakes a thread still blocked in accept, which then gets a negative
    // result and returns. The join must come before thread_ is destroyed, since destroying a
    // joinable thread ends the program.
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// A port bound but not listening: connections to it are refused. Held rather than closed, so that no
// other process (tests run side by side) can start listening there meanwhile.
class RefusingPort {
 public:
  RefusingPort() : fd_(BindLoopback(port_)) {}
  ~RefusingPort() { close(fd_); }
  // A copy would close the same descriptor a second time.
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  int Port() const { return port_; }

 private:
  // Must stay declared before fd_. Members are initialised in this order, so port_ becomes 0 first
  // and BindLoopback then fills it in; the other way round, the 0 would overwrite the port.
  int port_ = 0;
  int fd_ = -1;
};

TEST_F(HttpClientTest, RefusedConnectionsMalformedRepliesAndTimeouts) {
  RefusingPort refusing;
  auto r = Complete(HttpRequest::Get("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/x"));
  ASSERT_TRUE(r->error);
  EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Transport);

  GarbageServer garbage;
  r = Complete(HttpRequest::Get("http://127.0.0.1:" + std::to_string(garbage.Port()) + "/x"));
  ASSERT_TRUE(r->error);
  EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Malformed) << r->error->what();

  // The handler holds the reply until the client has given up. Under load the server may reach the
  // handler only after the test body has returned, so the gate is shared with it rather than borrowed.
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
  };
  auto gate = std::make_shared<Gate>();
  server_.Http().Get("/stall", [gate](const httplib::Request&, httplib::Response& res) {
    std::unique_lock lock(gate->m);
    gate->cv.wait(lock, [&] { return gate->release; });
    res.set_content("late", "text/plain");
  });
  r = Complete(HttpRequest::Get(server_.Base() + "/stall").Timeouts(1000, 200));
  {
    // The flag changes under the mutex so that the handler can't miss the wake-up between testing
    // it and starting to wait. The gate opens before the assertions because a failing ASSERT
    // returns at once, and the handler would then stay blocked while the server is being stopped.
    std::lock_guard lock(gate->m);
    gate->release = true;
  }
  gate->cv.notify_all();
  ASSERT_TRUE(r->error);
  EXPECT_EQ(r->error->GetKind(), HttpError::Kind::Timeout);
}

TEST_F(HttpClientTest, RetriesOnlyWhenAskedAndAfterTheDelay) {
  // Atomic because the handler counts on the server's thread while the test reads and resets it
  // here.
  std::atomic<int> hits{0};
  auto handler = [&](const httplib::Request&, httplib::Response& res) {
    // Counting from 0, requests 1 and 2 get 503 and request 3 gets 200.
    res.status = ++hits <= 2 ? 503 : 200;
    res.set_content("ok", "text/plain");
  };
  server_.Http().Get("/flaky", handler);
  server_.Http().Post("/flaky", handler);

  // Not asked: one attempt, whatever the method.
  for (auto request : {HttpRequest::Get(server_.Base() + "/flaky"), HttpRequest::Post(server_.Base() + "/flaky")}) {
    hits = 0;
    auto r = Complete(request);
    ASSERT_TRUE(r->error);
    EXPECT_EQ(r->error->Status(), 503);
    EXPECT_EQ(hits, 1);
  }

  hits = 0;
  auto r = Send(HttpRequest::Get(server_.Base() + "/flaky").Retry(2, 5000));
  // The client has seen the failure and waits for the game clock.
  RunUntil([&] { return log_.Count("retrying (1 of 2)") == 1; });
  // Twenty frames pass with the game clock standing still. A retry timed by real time or by frames
  // would show up as a second hit.
  for (int i = 0; i < 20; ++i) {
    http_->WaitForActivity(5);
    Step();
  }
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(r->done);
  clock_->AdvanceMs(5000);
  RunUntil([&] { return log_.Count("retrying (2 of 2)") == 1; });
  EXPECT_EQ(hits, 2);
  EXPECT_FALSE(r->done);
  clock_->AdvanceMs(5000);
  RunUntil([&] { return r->done; });
  ASSERT_TRUE(r->response);
  EXPECT_EQ(hits, 3);

  // Retries give up with the last failure.
  hits = -10;
  // One retry with no delay makes two attempts. Starting from -10 they bring the count to -9 and
  // -8, both below the threshold of 2, so both get 503 and the last one is reported.
  r = Send(HttpRequest::Get(server_.Base() + "/flaky").Retry(1, 0));
  RunUntil([&] { return r->done; });
  ASSERT_TRUE(r->error);
  EXPECT_EQ(hits, -8);
}

TEST_F(HttpClientTest, CancelledRequestsRunNoCallbackAndQuitCancelsTheRest) {
  auto a = Send(HttpRequest::Get(server_.Base() + "/echo"));
  auto b = Send(HttpRequest::Get(server_.Base() + "/echo"));
  // Requests are numbered from 1 in the order sent, and this client is new for the test, so 1 is
  // the first request.
  http_->Cancel(1);
  RunUntil([&] { return b->done; });
  // Some further frames give a callback of the cancelled request the chance to show itself.
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(a->done);

  auto c = Send(HttpRequest::Get(server_.Base() + "/echo"));
  // Quit drops the pending request at once, without a frame, and its callbacks do not run.
  Eng().Quit();
  EXPECT_EQ(http_->Pending(), 0u);
  EXPECT_FALSE(c->done);
}

TEST_F(HttpClientTest, PromiseContinuationsRunOnTheMainThreadNeverInline) {
  std::vector<std::string> steps;
  // The chain covers each way a step can end: a plain value (7) goes to the next step, a returned
  // promise is unwrapped to its own value, and an exception skips the following Then and lands in
  // Catch. That leaves four entries, as "skipped" is not added.
  auto p = http_->Fetch(HttpRequest::Get(server_.Base() + "/echo"));
  p.Then([&](const HttpResponse& r) {
     steps.push_back("reply " + std::to_string(r.status));
     return 7;
   })
      .Then([&](int n) -> engine::Promise<std::string> {
        steps.push_back("then " + std::to_string(n));
        engine::Promise<std::string> inner;
        inner.Resolve("inner");
        return inner;
      })
      .Then([&](const std::string& s) {
        steps.push_back(s);
        throw std::runtime_error("handler failed");
      })
      .Then([&] { steps.push_back("skipped"); })
      .Catch([&](std::exception_ptr e) {
        try {
          std::rethrow_exception(e);
        } catch (const std::exception& ex) {
          steps.push_back(std::string("caught ") + ex.what());
        }
      });
  EXPECT_TRUE(steps.empty());
  RunUntil([&] { return steps.size() == 4; });
  EXPECT_EQ(steps, (std::vector<std::string>{"reply 200", "then 7", "inner", "caught handler failed"}));

  // Added to a settled promise, a continuation waits for the next frame.
  bool ran = false;
  p.Then([&](const HttpResponse&) { ran = true; });
  EXPECT_FALSE(ran);
  Step();
  EXPECT_TRUE(ran);
}

// A certificate authority and a server certificate for "localhost" only, made for this test.
class TestCertificates {
 public:
  // The authority signs itself, then signs the server's certificate, so it has to exist first. The
  // files are written into dir, which must outlast their use; the OpenSSL objects are freed here
  // once they are on disk.
  explicit TestCertificates(const std::filesystem::path& dir) {
    EVP_PKEY* caKey = EVP_RSA_gen(2048);
    X509* ca = MakeCert(caKey, caKey, nullptr, "Skyhull Test CA", true);
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = MakeCert(key, caKey, ca, "localhost", false);
    caFile = (dir / "ca.pem").string();
    certFile = (dir / "server.pem").string();
    keyFile = (dir / "server.key").string();
    WritePem(caFile, [&](FILE* f) { PEM_write_X509(f, ca); });
    WritePem(certFile, [&](FILE* f) { PEM_write_X509(f, cert); });
    // With no cipher the key is written unencrypted, so the server can load it without a password.
    WritePem(keyFile, [&](FILE* f) { PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
  }
  std::string caFile, certFile, keyFile;

 private:
  template <class F>
  static void WritePem(const std::string& path, F write) {
    FILE* f = std::fopen(path.c_str(), "w");
    // ASSERT needs a function returning void and can't be used in a constructor, which is one
    // reason to keep this step separate.
    ASSERT_TRUE(f);
    write(f);
    std::fclose(f);
  }

  // Returns a certificate that the caller must free. A null issuer means self-signed: the subject
  // name is then used as the issuer too.
  static X509* MakeCert(EVP_PKEY* key, EVP_PKEY* signer, X509* issuer, const char* cn, bool isCa) {
    // Gives each certificate made in this process a serial number of its own.
    static long serial = 1;
    X509* x = X509_new();
    // The version is counted from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
    // Valid from an hour ago until a day from now, which leaves room for small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600 * 24);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // Some extension values are computed from this context: "hash" from the subject's public key,
    // "keyid" from the issuer's key identifier. The public key must therefore be set before this
    // point, and the authority must already have its identifier.
    X509V3_set_ctx(&ctx, issuer ? issuer : x, x, nullptr, nullptr, 0);
    auto add = [&](int nid, const char* value) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      // X509_add_ext stores a copy, so the extension made here still has to be freed.
      X509_add_ext(x, ext, -1);
      X509_EXTENSION_free(ext);
    };
    if (isCa) {
      add(NID_basic_constraints, "critical,CA:TRUE");
      add(NID_key_usage, "critical,keyCertSign,cRLSign");
      add(NID_subject_key_identifier, "hash");
    } else {
      add(NID_basic_constraints, "CA:FALSE");
      add(NID_subject_alt_name, "DNS:localhost");
      add(NID_ext_key_usage, "serverAuth");
      add(NID_authority_key_identifier, "keyid");
    }
    // Signing comes last because the signature covers all the fields and extensions; a change
    // after it would make the certificate invalid.
    X509_sign(x, signer, EVP_sha256());
    return x;
  }
};

TEST_F(HttpClientTest, HttpsVerifiesTheCertificateAndTheHostName) {
  skytest::TempDir dir;
  TestCertificates certs(dir.Path());
  skytest::LoopbackServer tls(certs.certFile, certs.keyFile);
  AddEcho(tls.Http());
  // tls is local to this test and stops while the engine and its clients are still alive, unlike
  // server_.
  tls.Http().set_keep_alive_max_count(1);  // no idle connection to wait out when the server stops
  engine::HttpClientConfig config;
  config.caFile = certs.caFile;
  // A second client in the same engine. http_ keeps its default trust settings and serves as the
  // counterexample at the end.
  auto* trusting = Eng().AddService(std::make_unique<HttpClient>(config));

  auto send = [&](HttpClient& client, const std::string& url) {
    auto r = std::make_shared<Result>();
    client.Send(
        HttpRequest::Get(url), [r](HttpResponse& resp) { r->done = true, r->response = resp; },
        [r](const HttpError& e) { r->done = true, r->error = e; });
    RunUntil([&] { return r->done; }, &client);
    return r;
  };
  // The success comes first: it shows that server, certificate and authority work together, so the
  // two failures below come down to the host name and the missing trust.
  auto ok = send(*trusting, tls.Base("localhost") + "/echo");
  ASSERT_TRUE(ok->response) << (ok->error ? ok->error->what() : "");
  EXPECT_EQ(Json::parse(ok->response->body)["method"], "GET");

  // The certificate names localhost, not 127.0.0.1.
  auto wrongHost = send(*trusting, tls.Base("127.0.0.1") + "/echo");
  ASSERT_TRUE(wrongHost->error);
  EXPECT_EQ(wrongHost->error->GetKind(), HttpError::Kind::Transport);

  // The system's store does not know the test authority.
  auto unknownCa = send(*http_, tls.Base("localhost") + "/echo");
  ASSERT_TRUE(unknownCa->error);
  EXPECT_EQ(unknownCa->error->GetKind(), HttpError::Kind::Transport);
}

}  // namespace
