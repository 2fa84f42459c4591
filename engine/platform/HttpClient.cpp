/*
 * Runs HTTP transfers on one libcurl multi handle, moved forward by PollNetwork. Send checks a
 * request and either starts it into transfers_ or parks it in refused_. A poll collects the
 * refused ones, restarts retries that are due, lets curl work, and passes finished transfers to
 * Finish, which schedules another attempt or moves the transfer to a local list. The callbacks run
 * from that list last. Curl keeps raw pointers into a started Transfer, so its easy handle must
 * leave the multi handle before the Transfer is destroyed.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Url.h"

namespace engine {

namespace {

// The size test comes first because std::equal reads as many characters from b as a has. The
// lambda takes unsigned char since std::tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

bool IsCredentialHeader(std::string_view name) { return SameName(name, "cookie") || SameName(name, "authorization"); }

// Header names are RFC 7230 tokens; values must not smuggle in line breaks.
bool ValidHeader(std::string_view name, std::string_view value) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (!std::isalnum(c) && std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) == std::string_view::npos) {
      return false;
    }
  }
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

struct CurlGlobal {
  CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

}  // namespace

// State of one request through all its attempts. Start gives curl the object's address and a
// pointer to request.body, so neither may move or change while easy is in use; the unique_ptr in
// transfers_ keeps the address fixed even when ownership moves.
struct HttpClient::Transfer {
  Id id = 0;
  HttpRequest request;
  Url url;
  OnSuccess onSuccess;
  OnFailure onFailure;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpResponse response;
  bool tooLarge = false;
  int attempt = 0;
  int64_t retryAtMs = -1;  // waiting for a retry when >= 0
  std::optional<HttpError> error;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  std::string Describe() const { return std::string(HttpMethodName(request.method)) + " " + url.ForLog(); }

  // Can be called repeatedly, as the pointers are nulled. The easy handle goes first because it
  // still refers to headerList, and it must already be out of the multi handle.
  void Release() {
    if (easy) curl_easy_cleanup(easy);
    easy = nullptr;
    curl_slist_free_all(headerList);
    headerList = nullptr;
  }
  ~Transfer() { Release(); }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    // The cap is inclusive: with maxReplyBytes 100 and 90 bytes held, a chunk of 10 fits and one
    // of 11 stops the transfer. tooLarge tells Finish why, since curl itself reports just a write
    // error.
    if (t->response.body.size() + n > t->request.maxReplyBytes) {
      t->tooLarge = true;
      return 0;  // aborts the transfer
    }
    t->response.body.append(data, n);
    return n;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
      t->response.headers.clear();  // a new response (after 100 Continue)
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      // For "Content-Type: text/html\r\n" this stores "content-type" and "text/html". The blank
      // line that ends the headers has no colon and is passed over.
      std::string name(line.substr(0, colon));
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' ')) {
        value.remove_suffix(1);
      }
      t->response.headers.emplace_back(std::move(name), std::string(value));
    }
    return n;
  }
};

struct HttpClient::Outcome {
  std::unique_ptr<Transfer> transfer;
};

std::optional<std::string> HttpResponse::HeaderValue(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (SameName(n, name)) return v;
  }
  return std::nullopt;
}

HttpClient::HttpClient(HttpClientConfig config) : config_(std::move(config)) {
  static CurlGlobal global;
  if (!config_.clock) config_.clock = std::make_shared<SystemClock>();
  multi_ = curl_multi_init();
  // A few connections per host, reused, as browsers do: a burst of requests queues inside curl
  // instead of flooding the server (and its accept backlog) with connections.
  curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, 8L);
}

HttpClient::~HttpClient() {
  // Curl wants the easy handles removed and cleaned up before the multi handle goes.
  CancelAll();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::SetDefaultHeader(const std::string& name, const std::string& value) {
  SKY_ASSERT_MAIN_THREAD();
  // Removing first keeps one entry per name whatever its case: setting "x-a" after "X-A" leaves
  // just "x-a".
  RemoveDefaultHeader(name);
  defaults_.emplace_back(name, value);
}

void HttpClient::RemoveDefaultHeader(const std::string& name) {
  SKY_ASSERT_MAIN_THREAD();
  std::erase_if(defaults_, [&](const auto& h) { return SameName(h.first, name); });
}

std::optional<std::string> HttpClient::DefaultHeader(const std::string& name) const {
  for (const auto& [n, v] : defaults_) {
    if (SameName(n, name)) return v;
  }
  return std::nullopt;
}

void HttpClient::SetGameServerHost(const std::string& host) {
  SKY_ASSERT_MAIN_THREAD();
  gameServerHost_ = host;
  // Send and Start compare this with the URL's host by plain ==, hence the lower case. While it is
  // empty, no host gets the default credentials.
  std::transform(gameServerHost_.begin(), gameServerHost_.end(), gameServerHost_.begin(),
                 [](unsigned char c) { return std::tolower(c); });
}

HttpClient::Id HttpClient::Send(HttpRequest request, OnSuccess onSuccess, OnFailure onFailure) {
  SKY_ASSERT_MAIN_THREAD();
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->onSuccess = std::move(onSuccess);
  t->onFailure = std::move(onFailure);
  auto url = Url::Parse(request.url);
  t->request = std::move(request);
  const Id id = t->id;
  std::string refusal;
  if (!url || (url->scheme != "https" && url->scheme != "http")) {
    refusal = "not an http or https address";
  } else if (url->scheme == "http" && !url->IsLoopback()) {
    refusal = "plain http is allowed to loopback addresses only";
  }
  if (url) t->url = *url;
  if (refusal.empty()) {
    // An empty refusal implies that url holds a value. This call serves to find invalid headers
    // early; Start frees the list and builds it again.
    if (auto bad = BuildHeaders(*t, url->host == gameServerHost_ && !gameServerHost_.empty())) refusal = *bad;
  }
  if (!refusal.empty()) {
    std::string what = url ? t->Describe() : std::string(HttpMethodName(t->request.method)) + " <bad address>";
    Log::Warningf("http {} refused: {}", what, refusal);
    t->error.emplace(HttpError::Kind::Refused, 0, what + " refused: " + refusal);
    refused_.push_back(std::move(t));
    return id;
  }
  Start(*t);
  transfers_.emplace(id, std::move(t));
  return id;
}

// Merges in order of precedence: the request's own headers, then defaults not named there, then
// contentType unless a header already set it. The credential filter applies to defaults alone.
// Returns a reason on the first invalid header; the partial list stays in t.headerList until
// Release frees it.
std::optional<std::string> HttpClient::BuildHeaders(Transfer& t, bool toGameServer) {
  HttpFields headers;
  for (const auto& [name, value] : t.request.headers) headers.emplace_back(name, value);
  for (const auto& [name, value] : defaults_) {
    if (IsCredentialHeader(name) && !toGameServer) continue;
    bool overridden =
        std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return SameName(h.first, name); });
    if (!overridden) headers.emplace_back(name, value);
  }
  if (!t.request.contentType.empty() &&
      std::none_of(headers.begin(), headers.end(), [](const auto& h) { return SameName(h.first, "content-type"); })) {
    headers.emplace_back("Content-Type", t.request.contentType);
  }
  headers.emplace_back("Expect", "");  // no 100-continue round trip for small bodies
  for (const auto& [name, value] : headers) {
    if (!ValidHeader(name, value)) return "invalid header";
    // "Name;" is curl's way of sending a header with an empty value.
    std::string line = SameName(name, "expect") ? name + ":" : value.empty() ? name + ";" : name + ": " + value;
    // The pair ("X-A", "1") gives the line "X-A: 1", while Expect gives "Expect:", which tells
    // curl to leave that header out. The append copies the text, so the local string may go out of
    // scope.
    t.headerList = curl_slist_append(t.headerList, line.c_str());
  }
  return std::nullopt;
}

void HttpClient::Start(Transfer& t) {
  // Retries come through here too, so what a failed attempt left must go: otherwise its partial
  // body and headers would run into the new reply.
  t.Release();
  t.response = {};
  t.tooLarge = false;
  t.retryAtMs = -1;
  t.errorBuffer[0] = 0;
  BuildHeaders(t, !gameServerHost_.empty() && t.url.host == gameServerHost_);  // defaults may have changed
  CURL* e = curl_easy_init();
  t.easy = e;
  const HttpRequest& r = t.request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A 3xx reply therefore ends as a Status error in Finish, and the request's headers go to no
  // second host.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for time-outs, which can disturb a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeoutMs));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!config_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, config_.caFile.c_str());
  // Without this, a proxy set in the environment could receive requests meant for this machine.
  if (t.url.IsLoopback()) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
  // Stops a reply early when its announced length is over the cap; OnBody covers replies that
  // announce none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "skyhull/1.0");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  if (r.method != HttpMethod::Get) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // Curl does not copy this buffer, so r.body must stay unchanged until the handle is released.
    // The explicit size lets it contain NUL bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    if (r.method == HttpMethod::Put) curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
    // libcurl silently resends a request on a fresh connection when a reused one turns out dead; for
    // a request that may pay out, a new connection avoids that hidden second send.
    curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
  }
  ++t.attempt;
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
}

void HttpClient::Cancel(Id id) {
  SKY_ASSERT_MAIN_THREAD();
  if (auto it = transfers_.find(id); it != transfers_.end()) {
    // Removal must precede the erase, whose Transfer destructor cleans up the handle. easy is null
    // while a transfer waits for a retry.
    if (it->second->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
  }
  std::erase_if(refused_, [id](const auto& t) { return t->id == id; });
}

void HttpClient::CancelAll() {
  for (auto& [id, t] : transfers_) {
    if (t->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  }
  transfers_.clear();
  refused_.clear();
}

void HttpClient::WaitForActivity(int timeoutMs) {
  if (transfers_.empty() || !refused_.empty()) return;
  int64_t now = config_.clock->NowMs();
  for (const auto& [id, t] : transfers_) {
    // Shortens the wait to the earliest retry. With timeoutMs 500, now 1000 and retries due at
    // 1200 and 1100, it becomes 200, then 100; an overdue retry gives 0.
    if (t->retryAtMs >= 0) timeoutMs = static_cast<int>(std::clamp<int64_t>(t->retryAtMs - now, 0, timeoutMs));
  }
  curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, timeoutMs, nullptr);
}

void HttpClient::Finish(Transfer& t, int curlCode, std::vector<Outcome>& done) {
  long status = 0;
  // The status must be read before Release frees the handle.
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  t.Release();
  const auto code = static_cast<CURLcode>(curlCode);
  const std::string what = t.Describe();
  bool retryable = false;
  if (code == CURLE_OK && status >= 200 && status < 300) {
    t.response.status = static_cast<int>(status);
  } else if (code == CURLE_OK) {
    t.error.emplace(HttpError::Kind::Status, static_cast<int>(status),
                    fmt::format("{} answered HTTP {}", what, status));
    retryable = status >= 500;
  } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    // Tested ahead of the general branch, because a stop by OnBody arrives as a write error and
    // would otherwise be retried as a transport failure.
    t.error.emplace(HttpError::Kind::TooLarge, 0,
                    fmt::format("{} failed: the reply is larger than {} bytes", what, t.request.maxReplyBytes));
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    t.error.emplace(HttpError::Kind::Timeout, 0, fmt::format("{} timed out", what));
    retryable = true;
  } else if (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_UNSUPPORTED_PROTOCOL ||
             code == CURLE_BAD_CONTENT_ENCODING) {
    t.error.emplace(HttpError::Kind::Malformed, 0, fmt::format("{} failed: malformed reply", what));
  } else {
    t.error.emplace(HttpError::Kind::Transport, 0, fmt::format("{} failed: {}", what, curl_easy_strerror(code)));
    // Certificate failures are not going to mend themselves.
    retryable = code != CURLE_PEER_FAILED_VERIFICATION && code != CURLE_SSL_CACERT_BADFILE;
  }
  // attempt already counts the one that failed. With retries = 2, failures of attempts 1 and 2
  // pass this test and a third is reported, so there are at most three sends.
  if (t.error && retryable && t.attempt <= t.request.retries) {
    Log::Warningf("{}; retrying ({} of {})", t.error->what(), t.attempt, t.request.retries);
    t.error.reset();
    // The transfer stays in transfers_ without a handle, so Pending counts it and Cancel finds it.
    // A negative delay counts as 0.
    t.retryAtMs = config_.clock->NowMs() + std::max(0, t.request.retryDelayMs);
    return;
  }
  if (t.error) Log::Warning(t.error->what());
  // extract hands over the unique_ptr without destroying the Transfer, which then lives in the
  // list until PollNetwork has run its callback.
  auto node = transfers_.extract(t.id);
  done.push_back({std::move(node.mapped())});
}

void HttpClient::PollNetwork() {
  SKY_ASSERT_MAIN_THREAD();
  std::vector<Outcome> done;
  for (auto& t : refused_) done.push_back({std::move(t)});
  refused_.clear();
  if (!transfers_.empty()) {
    const int64_t now = config_.clock->NowMs();
    for (auto& [id, t] : transfers_) {
      if (t->retryAtMs >= 0 && t->retryAtMs <= now) Start(*t);
    }
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
      // The result is passed by value, as curl invalidates msg once Finish removes the handle.
      Finish(*t, msg->data.result, done);
    }
  }
  // Callbacks run after the bookkeeping, so they may send or cancel requests themselves.
  for (auto& [t] : done) {
    // A std::exception from one callback is logged here so that the remaining outcomes are still
    // delivered.
    try {
      if (t->error) {
        if (t->onFailure) t->onFailure(*t->error);
      } else if (t->onSuccess) {
        t->onSuccess(t->response);
      }
    } catch (const std::exception& e) {
      Log::Errorf("http {} callback failed: {}", t->Describe(), e.what());
    }
  }
}

Promise<HttpResponse> HttpClient::Fetch(HttpRequest request) {
  Promise<HttpResponse> promise;
  Send(
      std::move(request), [promise](HttpResponse& r) { promise.Resolve(std::move(r)); },
      [promise](const HttpError& e) { promise.Reject(std::make_exception_ptr(e)); });
  return promise;
}

Promise<Json> HttpClient::FetchJson(HttpRequest request) {
  Promise<Json> promise;
  auto url = Url::Parse(request.url);
  auto what = std::string(HttpMethodName(request.method)) + " " + (url ? url->ForLog() : "<bad address>");
  Send(
      std::move(request),
      [promise, what](HttpResponse& r) {
        // With exceptions turned off, bad text yields a discarded value. A parse exception here
        // would be caught and logged by PollNetwork and leave the promise unsettled.
        Json json = Json::parse(r.body, nullptr, false);
        if (json.is_discarded()) {
          return promise.Reject(std::make_exception_ptr(
              HttpError(HttpError::Kind::Malformed, r.status, what + " failed: the reply is not JSON")));
        }
        promise.Resolve(std::move(json));
      },
      [promise](const HttpError& e) { promise.Reject(std::make_exception_ptr(e)); });
  return promise;
}

}  // namespace engine
