/*
 * Ticks pooled objects through references compared by address, and withdraws itself from
 * UpdatePoolObj when it is destroyed.
 */
#include "game/framework/pool/UpdateList.h"

#include <algorithm>

#include "game/framework/pool/UpdatePoolObj.h"

UpdateList::~UpdateList() {
  // If another list has been installed since, that one must stay.
  if (UpdatePoolObj::GetUpdateList() == this) UpdatePoolObj::SetUpdateList(nullptr);
}

void UpdateList::Add(UpdatePoolObj& updateObj) { items_.emplace_back(&updateObj); }

void UpdateList::Remove(const UpdatePoolObj& updateObj) {
  auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& ref) { return ref == &updateObj; });
  if (it != items_.end()) items_.erase(it);
}

bool UpdateList::Contains(const UpdatePoolObj& updateObj) const {
  return std::any_of(items_.begin(), items_.end(), [&](const auto& ref) { return ref == &updateObj; });
}

void UpdateList::Tick(float delta) {
  // Walks by index because OnUpdate may add or remove entries, which would invalidate iterators.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (UpdatePoolObj* item = items_[i].Get()) item->OnUpdate(delta);
  }
}
