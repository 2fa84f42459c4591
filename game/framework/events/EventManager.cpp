/*
 * Forwards the bus calls to one dispatcher, which delivers synchronously, so a post normally
 * returns only after its listeners have run. Adding, removing and posting assert the main thread
 * because the dispatcher's map has no lock of its own.
 */
#include "game/framework/events/EventManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void EventManager::AddEventListener(std::string_view eventID, EventHandler function) {
  SKY_ASSERT_MAIN_THREAD();
  m_eventDispatcher.AddEventListener(eventID, std::move(function));
}

void EventManager::RemoveEventListener(std::string_view eventID, const EventHandler& function) {
  SKY_ASSERT_MAIN_THREAD();
  m_eventDispatcher.RemoveEventListener(eventID, function);
}

void EventManager::DispatchEvent(std::string_view eventID, const void* dispatcher, const EventArgs* param) {
  SKY_ASSERT_MAIN_THREAD();
  m_eventDispatcher.DispatchEvent(eventID, dispatcher, param);
}

void EventManager::Dispose() { m_eventDispatcher.Dispose(); }
