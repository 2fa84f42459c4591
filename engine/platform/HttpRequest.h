#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

enum class HttpMethod { Get, Post, Put };

const char* HttpMethodName(HttpMethod method);

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// One request for `HttpClient`: method, address, headers, body and limits. Built with the named
// constructors and chained setters:
//   HttpRequest::Post(url).JsonBody(body).Header("X-Sign", sign)
struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Per-request headers; one named like a default header replaces it for this request.
  HttpFields headers;
  std::string body;
  std::string contentType;
  int connectTimeoutMs = 10'000;
  int timeoutMs = 30'000;  // whole transfer, connection included
  size_t maxReplyBytes = 8u << 20;
  // Extra attempts after a transport failure, a time-out or a 5xx reply, `retryDelayMs` apart. None
  // unless the caller asks: a repeated POST or PUT (a claim, a pay-out) could be carried out twice.
  int retries = 0;
  int retryDelayMs = 1000;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url);
  static HttpRequest Put(std::string url);

  // The body as compact JSON, "application/json; charset=utf-8".
  HttpRequest& JsonBody(const Json& json);
  // The fields URL-encoded, "application/x-www-form-urlencoded".
  HttpRequest& FormBody(const HttpFields& fields);
  HttpRequest& Header(std::string name, std::string value);
  HttpRequest& Timeouts(int connectMs, int totalMs);
  HttpRequest& Retry(int times, int delayMs);
  HttpRequest& MaxReplyBytes(size_t bytes);
};

}  // namespace engine
