#pragma once

namespace host {

class SimulatedHost;

// The host app's com.Quorrin.util.ToastUtils: `toast(activity, msg)` shows a system toast. Here the
// toast goes to the host's `ToastBoard`, which the game window draws from.
class JavaToastUtils {
 public:
  static constexpr const char* kClass = "com.Quorrin.util.ToastUtils";
  static void Define(SimulatedHost& host);
};

}  // namespace host
