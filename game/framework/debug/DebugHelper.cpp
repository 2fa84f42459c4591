/*
 * Reads the platform's debug mode into memory and keeps the testers' switches as ints in the
 * settings store. The two are independent: enableDebug comes from Java, isDebug from the store.
 */
#include "game/framework/debug/DebugHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "game/framework/prefs/PrefsUtils.h"

namespace {

// A missing key and any value but 1 both count as off.
bool IsOne(std::string_view key) { return PrefsUtils::IsExist(key) && PrefsUtils::GetInt(key, 0) == 1; }

}  // namespace

void DebugHelper::Init() {
  try {
    enableDebug = engine::JavaBridge::Call<bool>(engine::JavaBridge::New(kJavaClass), "getDebugMode");
  } catch (const engine::JavaError& e) {
    // Also resets a true left by an earlier call.
    enableDebug = false;
    engine::Log::Errorf("DebugHelper.Init: {}", e.what());
  }
  engine::Log::Info(std::string("==> DebugMode : ") + (enableDebug ? "True" : "False"));
}

bool DebugHelper::isDebug() const { return IsOne(DEBUG_STATE); }

void DebugHelper::SetIsDebug(bool value) { PrefsUtils::SetInt(DEBUG_STATE, value ? 1 : 0); }

bool DebugHelper::IsHomeNewUI() const { return IsOne(DEBUG_STATE_HOME_NEW_UI); }

void DebugHelper::SetIsHomeNewUI(bool value) { PrefsUtils::SetInt(DEBUG_STATE_HOME_NEW_UI, value ? 1 : 0); }

// An override of 5 gives 5 with isDebug on and 0 with it off; a negative one gives 0.
int DebugHelper::getWatchVideoCount() const { return isDebug() && mWatchVideoCount > 0 ? mWatchVideoCount : 0; }
