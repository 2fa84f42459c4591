#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/events/TEventHandler.h"

// Named events with synchronous, ordered delivery. Each name holds an immutable list of handlers that
// an add or a remove replaces, so that changes made by a handler during a post only affect later
// posts. A handler that throws ends the post; the exception reaches the poster.
template <class TSender>
class TEventDispatcher {
 public:
  using Handler = TEventHandler<TSender>;

  // Appends; a handler added twice runs twice per post.
  void AddEventListener(std::string_view eventID, Handler function) {
    auto it = m_dicEvents.find(eventID);
    if (it == m_dicEvents.end()) {
      m_dicEvents.emplace(std::string(eventID), std::make_shared<const List>(List{std::move(function)}));
      return;
    }
    auto grown = std::make_shared<List>(*it->second);
    grown->push_back(std::move(function));
    it->second = std::move(grown);
  }

  // Takes out the last handler equal to `function`; the name's entry goes when its list is empty.
  void RemoveEventListener(std::string_view eventID, const Handler& function) {
    auto it = m_dicEvents.find(eventID);
    if (it == m_dicEvents.end()) return;
    const List& list = *it->second;
    for (size_t i = list.size(); i-- > 0;) {
      if (!(list[i] == function)) continue;
      if (list.size() == 1) {
        m_dicEvents.erase(it);
        return;
      }
      auto shrunk = std::make_shared<List>(list);
      shrunk->erase(shrunk->begin() + static_cast<std::ptrdiff_t>(i));
      it->second = std::move(shrunk);
      return;
    }
  }

  // Calls the handlers the name holds now, in the order they were added.
  void DispatchEvent(std::string_view eventID, TSender* dispatcher, const EventArgs* param) const {
    auto it = m_dicEvents.find(eventID);
    if (it == m_dicEvents.end()) return;
    const std::shared_ptr<const List> list = it->second;  // survives changes made by the handlers
    for (const Handler& handler : *list) handler(dispatcher, param);
  }

  // Drops every listener of every name.
  void Dispose() { m_dicEvents.clear(); }

  size_t ListenerCount(std::string_view eventID) const {
    auto it = m_dicEvents.find(eventID);
    return it == m_dicEvents.end() ? 0 : it->second->size();
  }
  bool HasEvent(std::string_view eventID) const { return m_dicEvents.find(eventID) != m_dicEvents.end(); }

 private:
  using List = std::vector<Handler>;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::unordered_map<std::string, std::shared_ptr<const List>, NameHash, std::equal_to<>> m_dicEvents;
};
