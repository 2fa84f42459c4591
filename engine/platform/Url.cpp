/*
 * Splits addresses with libcurl's URL parser and answers policy questions from the resulting
 * fields. Parse lowers scheme and host, which lets the other methods compare them directly. User
 * info and fragment are not kept, so ForLog cannot print them.
 */
#include "engine/platform/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct UrlFree {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// Returns nullopt when the part is absent or cannot be read. The text is libcurl's allocation, so
// it is copied and released with curl_free.
std::optional<std::string> Part(CURLU* u, CURLUPart part, unsigned flags = 0) {
  char* out = nullptr;
  if (curl_url_get(u, part, &out, flags) != CURLUE_OK) return std::nullopt;
  std::string s(out ? out : "");
  curl_free(out);
  return s;
}

bool IsTokenName(std::string_view name) {
  std::string n = Lower(std::string(name));
  return n.find("token") != std::string::npos || n == "auth_code" || n == "authcode" || n == "code" || n == "ticket" ||
         n == "sign" || n == "password" || n == "secret";
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  // The length 4 is explicit because the set begins with a zero byte, which would otherwise end
  // it. A zero byte in the text would cut the address short at c_str below.
  if (text.empty() || text.find_first_of(std::string_view("\0\r\n ", 4)) != std::string_view::npos) {
    return std::nullopt;
  }
  std::unique_ptr<CURLU, UrlFree> u(curl_url());
  // The flag admits schemes libcurl does not support itself; callers check the scheme.
  if (!u || curl_url_set(u.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  Url url;
  url.scheme = Lower(Part(u.get(), CURLUPART_SCHEME).value_or(""));
  url.host = Lower(Part(u.get(), CURLUPART_HOST).value_or(""));
  // "[::1]" becomes "::1", the form IsLoopback compares; ForLog puts the brackets back.
  if (url.host.size() > 2 && url.host.front() == '[' && url.host.back() == ']') {
    url.host = url.host.substr(1, url.host.size() - 2);
  }
  if (auto port = Part(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)) url.port = std::atoi(port->c_str());
  url.path = Part(u.get(), CURLUPART_PATH).value_or("/");
  if (url.path.empty()) url.path = "/";
  url.query = Part(u.get(), CURLUPART_QUERY).value_or("");
  return url;
}

bool Url::IsLoopback() const {
  if (host == "localhost" || host == "::1") return true;
  // Dotted IPv4 in 127.0.0.0/8, four decimal parts.
  int parts = 0;
  size_t i = 0;
  // The bound includes the end so that a trailing dot yields an empty piece: "127.0.0.1." is
  // rejected, as is an empty host.
  while (i <= host.size()) {
    size_t end = host.find('.', i);
    if (end == std::string::npos) end = host.size();
    std::string_view piece(host.data() + i, end - i);
    if (piece.empty() || piece.size() > 3 || !std::all_of(piece.begin(), piece.end(), ::isdigit)) return false;
    // At most three digits get this far, so stoi cannot overflow.
    if (std::stoi(std::string(piece)) > 255) return false;
    if (parts == 0 && piece != "127") return false;
    ++parts;
    i = end + 1;
  }
  return parts == 4;
}

std::string Url::ForLog() const {
  std::string out = scheme + "://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host);
  // Port 443 is left out for https and 80 for http, while https on 8443 shows ":8443".
  if (port != 0 && !((scheme == "https" && port == 443) || (scheme == "http" && port == 80))) {
    out += ":" + std::to_string(port);
  }
  return out + path;
}

bool Url::CarriesToken() const {
  if (Lower(path).find("token") != std::string::npos) return true;
  size_t i = 0;
  while (i < query.size()) {
    size_t end = query.find('&', i);
    if (end == std::string::npos) end = query.size();
    std::string_view pair(query.data() + i, end - i);
    // Without "=" the whole piece is taken as the name, so a bare "token" counts too.
    if (IsTokenName(pair.substr(0, pair.find('=')))) return true;
    i = end + 1;
  }
  return false;
}

std::string Url::Encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned bytes keep isalnum defined and the shift in range: a space is 32, high half 2 and low
  // half 0, giving "%20".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace engine
