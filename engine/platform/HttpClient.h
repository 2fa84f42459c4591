#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineService.h"
#include "engine/core/Json.h"
#include "engine/platform/HttpError.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/Promise.h"

namespace engine {

struct HttpClientConfig {
  std::shared_ptr<Clock> clock;  // times retry delays; default: the system clock
  std::string caFile;            // certificates to trust instead of the system's (tests); empty: the system's
};

// Asynchronous HTTP and HTTPS over libcurl's multi interface. Requests start on the main thread; the
// engine polls the transfers once per frame (step 2) and every outcome, success or failure, is handed
// to its callbacks there, never inside `Send`.
//
// Policies: HTTPS verifies the certificate and the host name; plain http goes to loopback addresses
// only; redirects are not followed; credential headers set as defaults ("Cookie", "Authorization")
// go only to the game server's host; nothing is retried unless the request asks; no header, body or
// query reaches a log.
class HttpClient : public EngineService {
 public:
  using Id = uint64_t;
  using OnSuccess = std::function<void(HttpResponse&)>;
  using OnFailure = std::function<void(const HttpError&)>;

  explicit HttpClient(HttpClientConfig config = {});
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request; exactly one of the callbacks runs later, on the main thread.
  Id Send(HttpRequest request, OnSuccess onSuccess, OnFailure onFailure);
  // The same as a promise of the reply.
  Promise<HttpResponse> Fetch(HttpRequest request);
  // The reply's body parsed as JSON; a body that is not JSON rejects with a `Malformed` error.
  Promise<Json> FetchJson(HttpRequest request);
  // Drops a request; neither of its callbacks runs.
  void Cancel(Id id);
  void CancelAll();
  size_t Pending() const { return transfers_.size() + refused_.size(); }

  // Headers sent with every request (a request's own header of the same name wins).
  void SetDefaultHeader(const std::string& name, const std::string& value);
  void RemoveDefaultHeader(const std::string& name);
  std::optional<std::string> DefaultHeader(const std::string& name) const;
  // The one host that receives the default credential headers (case-insensitive, no port).
  void SetGameServerHost(const std::string& host);

  // Waits at most `timeoutMs` for network activity; loops that poll without a display use it instead
  // of spinning. Returns at once when nothing is in flight.
  void WaitForActivity(int timeoutMs);

  void PollNetwork() override;
  void OnQuit() override { CancelAll(); }

 private:
  struct Transfer;
  struct Outcome;
  void Start(Transfer& t);
  void Finish(Transfer& t, int curlCode, std::vector<Outcome>& done);
  std::optional<std::string> BuildHeaders(Transfer& t, bool toGameServer);

  HttpClientConfig config_;
  void* multi_ = nullptr;  // CURLM*
  Id nextId_ = 1;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::unique_ptr<Transfer>> refused_;  // failed before sending; reported at the next poll
  HttpFields defaults_;
  std::string gameServerHost_;
};

}  // namespace engine
