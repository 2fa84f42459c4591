#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An absolute http(s) or other URL split into the parts the platform's policies look at.
struct Url {
  std::string scheme;  // lower case: "https"
  std::string host;    // lower case, IPv6 without brackets: "::1"
  int port = 0;        // the explicit or the scheme's default port, 0 when unknown
  std::string path;    // "/a/b", "/" when empty
  std::string query;   // without "?"

  // nullopt when `text` is not an absolute URL.
  static std::optional<Url> Parse(std::string_view text);

  // localhost, 127.0.0.0/8 or ::1.
  bool IsLoopback() const;
  // The form that may be logged: scheme, host, port and path, never the query (it may carry a token).
  std::string ForLog() const;
  // A query parameter or path that names a token ("auth_token=", "token=", "access_token=").
  bool CarriesToken() const;

  // Percent-encodes everything but RFC 3986 unreserved characters.
  static std::string Encode(std::string_view text);
};

}  // namespace engine
