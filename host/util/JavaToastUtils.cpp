/*
 * Registers the toast class with the simulated host, so that a call on it is logged and then
 * queued on the host's board, stamped with the host clock.
 */
#include "host/util/JavaToastUtils.h"

#include "engine/core/Log.h"
#include "host/SimulatedHost.h"

namespace host {

void JavaToastUtils::Define(SimulatedHost& host) {
  host.Define(kClass).Constructor("()V").Method("toast", "(Landroid/app/Activity;Ljava/lang/String;)V",
                                                [](HostCall& c) {
                                                  // Index 0 is the activity, which plays no part here;
                                                  // the message is index 1.
                                                  const std::string text = c.args[1].AsString();
                                                  engine::Log::Infof("toast: {}", text);
                                                  c.host.Toasts().Show(text, c.host.GetClock().NowMs());
                                                  return engine::JavaValue();
                                                });
}

}  // namespace host
