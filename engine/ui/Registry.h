#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, so that per-frame passes need not search the scene. Components
// join in OnEnable and leave in OnDisable, which always runs before they die.
template <class T>
class Registry {
 public:
  static std::vector<T*>& All() {
    static std::vector<T*> all;
    return all;
  }
  static void Add(T* item) {
    auto& all = All();
    if (std::find(all.begin(), all.end(), item) == all.end()) all.push_back(item);
  }
  static void Remove(T* item) { std::erase(All(), item); }
};

}  // namespace engine
