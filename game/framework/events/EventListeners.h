#pragma once

#include <string_view>
#include <vector>

#include "game/framework/events/EventManager.h"

// A table of the events an object listens to, each with its handler, so that the object adds and
// removes all of them together.
template <class T>
struct EventListener {
  std::string_view event;
  void (T::*method)(const void*, const EventArgs*);
};

template <class T>
void AddEventListeners(T* owner, const std::vector<EventListener<T>>& listeners) {
  EventManager& events = EventManager::Instance();
  for (const EventListener<T>& l : listeners) events.AddEventListener(l.event, EventHandler::Of(owner, l.method));
}

// Nothing to do once the bus is gone (at the end of the run).
template <class T>
void RemoveEventListeners(T* owner, const std::vector<EventListener<T>>& listeners) {
  if (!EventManager::HasInstance()) return;
  EventManager& events = EventManager::Instance();
  for (const EventListener<T>& l : listeners) events.RemoveEventListener(l.event, EventHandler::Of(owner, l.method));
}
