/*
 * Enters each object into the shared update list on spawn and takes it out on despawn or
 * destruction.
 */
#include "game/framework/pool/UpdatePoolObj.h"

#include "engine/core/Log.h"
#include "game/framework/pool/UpdateList.h"

void UpdatePoolObj::OnSpawn() {
  if (!updateList_) {
    engine::Log::Errorf("UpdatePoolObj '{}': no update list is installed; it will not be ticked", Name());
    return;
  }
  updateList_->Add(*this);
}

void UpdatePoolObj::OnDespawn() {
  if (updateList_) updateList_->Remove(*this);
}

// Covers objects destroyed without a despawn; otherwise Remove finds nothing.
void UpdatePoolObj::OnDestroy() {
  if (updateList_) updateList_->Remove(*this);
}
