#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"

class UpdatePoolObj;

// The pooled objects the root's frame loop ticks (monsters, drops), in insertion order. A tick walks
// the list by index as it stands at each step: an object appended during the walk is ticked in the
// same walk, and a removal before the current index shifts the rest, so the object that moves into the
// current index waits for the next walk. Destroyed objects are skipped.
class UpdateList {
 public:
  UpdateList() = default;
  ~UpdateList();
  UpdateList(const UpdateList&) = delete;
  UpdateList& operator=(const UpdateList&) = delete;

  void Add(UpdatePoolObj& updateObj);
  // Removes the first occurrence; nothing when absent.
  void Remove(const UpdatePoolObj& updateObj);
  bool Contains(const UpdatePoolObj& updateObj) const;
  size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }

  // Calls OnUpdate(delta) on every listed object.
  void Tick(float delta);

 private:
  std::vector<engine::Ref<UpdatePoolObj>> items_;
};
