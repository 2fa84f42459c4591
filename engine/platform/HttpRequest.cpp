/*
 * Builds requests: a named constructor sets method and address, and the chained setters return the
 * same object after changing it. The setters do not check their input; HttpClient refuses a bad
 * address or header at sending time.
 */
#include "engine/platform/HttpRequest.h"

#include "engine/platform/Url.h"

namespace engine {

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get:
      return "GET";
    case HttpMethod::Post:
      return "POST";
    case HttpMethod::Put:
      return "PUT";
  }
  return "?";
}

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::Post(std::string url) {
  HttpRequest r;
  r.method = HttpMethod::Post;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::Put(std::string url) {
  HttpRequest r;
  r.method = HttpMethod::Put;
  r.url = std::move(url);
  return r;
}

HttpRequest& HttpRequest::JsonBody(const Json& json) {
  body = json.dump();
  contentType = "application/json; charset=utf-8";
  return *this;
}

HttpRequest& HttpRequest::FormBody(const HttpFields& fields) {
  // Replaces any earlier body. The fields ("a", "1") and ("b", "2") give "a=1&b=2"; an empty body
  // marks the first field, as each field adds at least its '='.
  body.clear();
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Url::Encode(name);
    body += '=';
    body += Url::Encode(value);
  }
  contentType = "application/x-www-form-urlencoded";
  return *this;
}

HttpRequest& HttpRequest::Header(std::string name, std::string value) {
  // A repeated name is kept as a second entry, not replaced.
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

HttpRequest& HttpRequest::Timeouts(int connectMs, int totalMs) {
  connectTimeoutMs = connectMs;
  timeoutMs = totalMs;
  return *this;
}

HttpRequest& HttpRequest::Retry(int times, int delayMs) {
  retries = times;
  retryDelayMs = delayMs;
  return *this;
}

HttpRequest& HttpRequest::MaxReplyBytes(size_t bytes) {
  maxReplyBytes = bytes;
  return *this;
}

}  // namespace engine
