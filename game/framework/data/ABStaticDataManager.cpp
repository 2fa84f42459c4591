/*
 * Loads the experiment table after the base Init succeeds; otherwise returns false without
 * loading.
 */
#include "game/framework/data/ABStaticDataManager.h"

bool ABStaticDataManager::Init() {
  if (!StaticDataManager::Init()) return false;
  LoadCSV<ABTestSData>("abtest");
  return true;
}
