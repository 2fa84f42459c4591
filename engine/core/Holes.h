#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Lists whose removed entries leave null holes, so that a removal is O(1) and the order stays: closes
// the holes in place, keeping the order, and tells each item its new index through `setIndex`.
template <class T, class SetIndex>
void CloseHoles(std::vector<T*>& items, size_t& holes, SetIndex&& setIndex) {
  if (holes == 0) return;
  size_t kept = 0;
  for (T* item : items) {
    if (!item) continue;
    setIndex(*item, kept);
    items[kept++] = item;
  }
  items.resize(kept);
  holes = 0;
}

}  // namespace engine
