/*
 * Defines the class whose instance methods report the two host settings, read at each call;
 * callers construct an object first.
 */
#include "host/app/JavaBridgeHelper.h"

#include "host/SimulatedHost.h"

namespace host {

void JavaBridgeHelper::Define(SimulatedHost& host) {
  host.Define(kClass)
      .Constructor("()V")
      .Method("getDebugMode", "()Z", [](HostCall& c) { return engine::JavaValue(c.host.Config().debugMode); })
      .Method("isGDT", "()Z", [](HostCall& c) { return engine::JavaValue(c.host.Config().gdtChannel); });
}

}  // namespace host
