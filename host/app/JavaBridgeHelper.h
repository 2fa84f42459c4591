#pragma once

namespace host {

class SimulatedHost;

// The app's own Java class BridgeHelper: `getDebugMode()` and `isGDT()`, both false unless the host's
// settings say otherwise.
class JavaBridgeHelper {
 public:
  static constexpr const char* kClass = "BridgeHelper";
  static void Define(SimulatedHost& host);
};

}  // namespace host
