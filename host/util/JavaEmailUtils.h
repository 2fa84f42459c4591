#pragma once

#include <string>

namespace host {

class SimulatedHost;

// The host app's com.Quorrin.util.EmailUtils: `sendEmail(address, subject, body)` hands a mail to the
// device's mail app. Here it is recorded and, when the host has an opener (desktop play), opened as
// a mailto address in the desktop's mail program.
class JavaEmailUtils {
 public:
  static constexpr const char* kClass = "com.Quorrin.util.EmailUtils";
  static void Define(SimulatedHost& host);
  // "mailto:" + address + "?subject=...&body=..." with every part percent-encoded.
  static std::string MailtoAddress(const std::string& to, const std::string& subject, const std::string& body);
};

}  // namespace host
