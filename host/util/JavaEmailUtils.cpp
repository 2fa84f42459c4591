/*
 * Records each mail sent through the Java class and, when an opener is set, first opens it as a
 * mailto address.
 */
#include "host/util/JavaEmailUtils.h"

#include "engine/core/Log.h"
#include "engine/platform/ExternalUrlOpener.h"
#include "engine/platform/Url.h"
#include "host/SimulatedHost.h"

namespace host {

std::string JavaEmailUtils::MailtoAddress(const std::string& to, const std::string& subject, const std::string& body) {
  // The address keeps its "@"; everything else that could end it or add a header is encoded.
  std::string address;
  // Encoding goes byte by byte so that "@" can be copied as it is: in "a?b@c" the question mark is
  // encoded and does not start the query early.
  for (char c : to) address += c == '@' ? std::string("@") : engine::Url::Encode(std::string(1, c));
  return "mailto:" + address + "?subject=" + engine::Url::Encode(subject) + "&body=" + engine::Url::Encode(body);
}

void JavaEmailUtils::Define(SimulatedHost& host) {
  host.Define(kClass).Constructor("()V").Method(
      "sendEmail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](HostCall& c) {
        SimulatedHost::Mail mail{c.args[0].AsString(), c.args[1].AsString(), c.args[2].AsString()};
        engine::Log::Info("mail handed to the mail app");
        if (const auto& opener = c.host.Config().opener) opener->Open(MailtoAddress(mail.to, mail.subject, mail.body));
        // The mail is moved away here, so this has to follow the opener's use of it.
        c.host.RecordMail(std::move(mail));
        return engine::JavaValue();
      });
}

}  // namespace host
