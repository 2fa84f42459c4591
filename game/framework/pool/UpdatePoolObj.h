#pragma once

#include "game/framework/pool/BasePoolObject.h"
#include "game/framework/pool/IOnUpdate.h"

class UpdateList;

// A pooled object that the root's frame loop ticks while it is handed out: spawning appends it to the
// root's update list and despawning removes it. Derived classes that override the hooks call these.
class UpdatePoolObj : public BasePoolObject, public IOnUpdate {
 public:
  void OnSpawn() override;
  void OnDespawn() override;

  // The root object installs its update list when it is created (and takes it away when it goes).
  static void SetUpdateList(UpdateList* list) { updateList_ = list; }
  static UpdateList* GetUpdateList() { return updateList_; }

 protected:
  void OnDestroy() override;

 private:
  static inline UpdateList* updateList_ = nullptr;
};
