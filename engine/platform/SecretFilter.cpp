/*
 * Renders values and free text for logs, masking secrets by two means: the name a value stands
 * under, and patterns found in the text itself. Describe walks a value recursively, asks
 * IsSecretName about each map key and hands the answer down, while strings not marked secret still
 * pass through Text. No state is kept between calls.
 */
#include "engine/platform/SecretFilter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Brings spellings together, so "ID_Card", "id-card" and "idCard" all become "idcard". The
// unsigned char matters: tolower is undefined for negative values.
std::string Folded(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c != '_' && c != '-') out += static_cast<char>(std::tolower(c));
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool SecretFilter::IsSecretName(std::string_view name) {
  const std::string n = Folded(name);
  for (const char* word : {"token", "auth", "login", "password", "secret", "realname", "idcard", "identity"}) {
    if (n.find(word) != std::string::npos) return true;
  }
  // These are compared whole, because as substrings they would also catch "filename" or "barcode".
  return n == "name" || n == "code" || n == "idno";
}

std::string SecretFilter::Text(std::string_view text) {
  std::string out(text);
  // auth_token=<value>: up to the next separator of a cookie, query or JSON text.
  static constexpr std::string_view kKey = "auth_token=";
  for (size_t at = out.find(kKey); at != std::string::npos; at = out.find(kKey, at + 1)) {
    size_t start = at + kKey.size();
    size_t end = out.find_first_of("&; \"',}\n", start);
    if (end == std::string::npos) end = out.size();
    out.replace(start, end - start, "***");
  }
  // Resident identity numbers: 17 digits and a digit or X, not part of a longer number.
  for (size_t i = 0; i + 18 <= out.size(); ++i) {
    if (i > 0 && IsDigit(out[i - 1])) continue;
    if (!std::all_of(out.begin() + static_cast<long>(i), out.begin() + static_cast<long>(i + 17), IsDigit)) continue;
    char last = out[i + 17];
    if (!(IsDigit(last) || last == 'X' || last == 'x')) continue;
    // In a run of 19 digits the start at 0 fails here and the start at 1 fails the check on the
    // digit before it, so the run stays unchanged.
    if (i + 18 < out.size() && IsDigit(out[i + 18])) continue;
    out.replace(i, 18, "***");
  }
  return out;
}

std::string SecretFilter::Describe(const JavaValue& value, bool secret) {
  secret = secret || value.IsSecret();
  switch (value.Type()) {
    case JavaType::Null:
      return "null";
    case JavaType::Int:
      return std::to_string(value.AsInt());
    case JavaType::Long:
      return std::to_string(value.AsLong()) + "L";
    case JavaType::Boolean:
      return value.AsBool() ? "true" : "false";
    case JavaType::Float:
      return fmt::format("{:.7g}f", value.AsFloat());
    case JavaType::Double:
      return fmt::format("{}", value.AsDouble());
    case JavaType::String:
      return secret ? "\"***\"" : "\"" + Text(value.AsString()) + "\"";
    case JavaType::Map: {
      std::string out = "{";
      for (const auto& [k, v] : value.AsMap()) {
        // Size 1 means only the opening brace is there, so the first entry gets no comma.
        if (out.size() > 1) out += ", ";
        // The mark is inherited: under a key "login", strings at any depth of a nested map or list
        // are blanked.
        out += Text(k) + "=" + Describe(v, secret || IsSecretName(k));
      }
      return out + "}";
    }
    case JavaType::List: {
      std::string out = "[";
      for (const auto& v : value.AsList()) {
        if (out.size() > 1) out += ", ";
        out += Describe(v, secret);
      }
      return out + "]";
    }
    case JavaType::Object:
      return fmt::format("<{}#{}>", value.AsObject().ClassName(), value.AsObject().Id());
    case JavaType::Proxy:
      return fmt::format("<proxy {}#{}>", value.AsProxy().Interface(), value.AsProxy().Id());
  }
  return "?";
}

}  // namespace engine
