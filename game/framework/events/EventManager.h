#pragma once

#include <string_view>

#include "game/framework/events/TEventDispatcher.h"
#include "game/framework/singleton/TSingleton.h"

// Every poster passes a null sender.
using EventHandler = TEventHandler<const void>;

// The game's publish/subscribe bus: the owner of a change posts a name (a constant of
// ShooterEventDefine), the views that listen refresh. Main thread only; a poster on another thread
// moves its post to the main-thread queue first.
class EventManager : public TSingleton<EventManager> {
  SKY_SINGLETON(EventManager)

 public:
  void AddEventListener(std::string_view eventID, EventHandler function);
  void RemoveEventListener(std::string_view eventID, const EventHandler& function);
  void DispatchEvent(std::string_view eventID, const void* dispatcher = nullptr, const EventArgs* param = nullptr);
  void Dispose();

  size_t ListenerCount(std::string_view eventID) const { return m_eventDispatcher.ListenerCount(eventID); }
  bool HasEvent(std::string_view eventID) const { return m_eventDispatcher.HasEvent(eventID); }

 private:
  EventManager() = default;

  TEventDispatcher<const void> m_eventDispatcher;
};
