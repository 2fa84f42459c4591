#pragma once

#include <string>
#include <string_view>

#include "engine/platform/JavaValue.h"

namespace engine {

// Decides what of a Java call may be written down: secrets (tokens, "auth_token=" texts, auth codes,
// real names, identity numbers) are replaced by "***" in every record and log line.
class SecretFilter {
 public:
  // A method or key whose name says it carries a secret: one containing token, auth, login, password,
  // secret, realname, idcard or identity, or one that is just "name" or "code" (any case, "_" ignored).
  static bool IsSecretName(std::string_view name);
  // `text` with the value after every "auth_token=" and every 18-character resident identity number
  // blanked out.
  static std::string Text(std::string_view text);
  // A value as a record shows it: strings quoted, maps and lists spelled out, objects by class and id.
  // `secret` (the value's own mark, a secret method or key) blanks strings out entirely.
  static std::string Describe(const JavaValue& value, bool secret = false);
};

}  // namespace engine
