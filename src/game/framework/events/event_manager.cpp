/*
 * Keeps a list of shared registrations for each event name and calls their handlers directly when
 * the event is triggered. StartListening and Subscribe both end in Add. StopListening ends in
 * Remove after clearing the registration's active flag. The calls that need a working bus go
 * through instance(), which may search the scene, while StopListening makes do with cached().
 */
#include "game/framework/events/event_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

EventManager* EventManager::cached() {
  const engine::Runtime* runtime = engine::Runtime::Current();
  return runtime != nullptr
             ? static_cast<EventManager*>(runtime->instances().Find(typeid(EventManager)))
             : nullptr;
}

// A search that finds nothing stores null, so the next call searches again. A bus that is found
// gets Init before it is returned, because Add and TriggerEvent use the dictionary without
// checking it.
EventManager* EventManager::instance() {
  if (EventManager* bus = cached())
    return bus;
  engine::Runtime* runtime = engine::Runtime::Current();
  EventManager* found =
      runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<EventManager>() : nullptr;
  if (runtime != nullptr)
    runtime->instances().Set(typeid(EventManager), found);
  if (found == nullptr) {
    Logger::LogError("EventManager",
                     "There needs to be one active EventManager script on a GameObject in your "
                     "scene.");
    return nullptr;
  }
  found->Init();
  return found;
}

// Does nothing when the dictionary exists, so a repeated call keeps the listeners.
void EventManager::Init() {
  if (!eventDictionary_) {
    eventDictionary_ = std::make_unique<std::unordered_map<std::string, HandlerList>>();
  }
}

void EventManager::Add(const std::string& eventName,
                       std::shared_ptr<EventRegistration> registration) {
  // The first registration for a name finds a null slot and starts from an empty list. Equal
  // handlers are not merged: one added twice is called twice.
  HandlerList& slot = (*eventDictionary_)[eventName];
  auto list = slot ? std::make_shared<Registrations>(*slot) : std::make_shared<Registrations>();
  list->push_back(std::move(registration));
  slot = std::move(list);
}

void EventManager::Remove(const std::string& eventName, const EventRegistration& registration) {
  if (!eventDictionary_)
    return;
  auto found = eventDictionary_->find(eventName);
  if (found == eventDictionary_->end() || !found->second)
    return;
  auto list = std::make_shared<Registrations>(*found->second);
  // Matches by address, not by handler, so an equal registration made separately stays. A list
  // that becomes empty is kept under its name.
  std::erase_if(*list, [&](const auto& entry) { return entry.get() == &registration; });
  found->second = std::move(list);
}

void EventManager::StartListening(const std::string& eventName, const EventHandler& listener) {
  if (EventManager* bus = instance())
    bus->Add(eventName, std::make_shared<EventRegistration>(EventRegistration{listener, {}}));
}

EventSubscription EventManager::Subscribe(const std::string& eventName, EventHandler listener,
                                          engine::Component* enabledGate) {
  EventManager* bus = instance();
  if (bus == nullptr)
    return {};
  auto registration =
      std::make_shared<EventRegistration>(EventRegistration{std::move(listener), enabledGate});
  bus->Add(eventName, registration);
  return EventSubscription(eventName, std::move(registration), bus);
}

void EventManager::StopListening(const std::string& eventName, const EventHandler& listener) {
  EventManager* bus = cached();
  if (bus == nullptr || !bus->eventDictionary_)
    return;
  auto found = bus->eventDictionary_->find(eventName);
  if (found == bus->eventDictionary_->end() || !found->second)
    return;
  const Registrations& list = *found->second;
  // Searches from the back, so the newest equal registration goes first: from A, B, A the second A
  // is stopped and A, B remain.
  auto last = std::find_if(list.rbegin(), list.rend(),
                           [&](const auto& entry) { return entry->handler == listener; });
  if (last == list.rend())
    return;
  // Kept alive here: removing it drops the list's reference.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<EventRegistration> stopped = *last;
  // A dispatch already running still holds the old list with this entry, and only the flag makes
  // it skip it.
  stopped->active = false;
  bus->Remove(eventName, *stopped);
}

void EventManager::TriggerEvent(const std::string& eventName, const EventParam& eventParam) {
  EventManager* bus = instance();
  if (bus == nullptr)
    return;
  auto found = bus->eventDictionary_->find(eventName);
  if (found == bus->eventDictionary_->end() || !found->second)
    return;
  // Holds the list for the whole loop, as a handler may replace the slot or grow the map, which
  // can invalidate `found`. A listener added meanwhile first hears the next trigger.
  const HandlerList snapshot = found->second;
  for (const auto& registration : *snapshot) {
    if (registration->Accepts())
      registration->handler(eventParam);
  }
}

// Counts registrations whose gate is closed too.
std::size_t EventManager::ListenerCount(const std::string& eventName) const {
  if (!eventDictionary_)
    return 0;
  auto found = eventDictionary_->find(eventName);
  return found != eventDictionary_->end() && found->second ? found->second->size() : 0;
}

}  // namespace loftwing::game
