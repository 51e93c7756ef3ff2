#include "game/framework/events/event_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {

EventManager* EventManager::instance() {
  if (EventManager* cached = eventManager_.get())
    return cached;
  engine::Runtime* runtime = engine::Runtime::Current();
  EventManager* found =
      runtime != nullptr ? runtime->scenes().FindFirstObjectOfType<EventManager>() : nullptr;
  eventManager_ = found;
  if (found == nullptr) {
    Logger::LogError("EventManager",
                     "There needs to be one active EventManager script on a GameObject in your "
                     "scene.");
    return nullptr;
  }
  found->Init();
  return found;
}

void EventManager::Init() {
  if (!eventDictionary_) {
    eventDictionary_ = std::make_unique<std::unordered_map<std::string, HandlerList>>();
  }
}

void EventManager::StartListening(const std::string& eventName, const EventHandler& listener) {
  EventManager* bus = instance();
  if (bus == nullptr)
    return;
  HandlerList& slot = (*bus->eventDictionary_)[eventName];
  auto list = slot ? std::make_shared<std::vector<EventHandler>>(*slot)
                   : std::make_shared<std::vector<EventHandler>>();
  list->push_back(listener);
  slot = std::move(list);
}

void EventManager::StopListening(const std::string& eventName, const EventHandler& listener) {
  EventManager* bus = eventManager_.get();
  if (bus == nullptr || !bus->eventDictionary_)
    return;
  auto found = bus->eventDictionary_->find(eventName);
  if (found == bus->eventDictionary_->end() || !found->second)
    return;
  auto list = std::make_shared<std::vector<EventHandler>>(*found->second);
  auto last = std::find(list->rbegin(), list->rend(), listener);
  if (last != list->rend())
    list->erase(std::next(last).base());
  found->second = std::move(list);
}

void EventManager::TriggerEvent(const std::string& eventName, const EventParam& eventParam) {
  EventManager* bus = instance();
  if (bus == nullptr)
    return;
  auto found = bus->eventDictionary_->find(eventName);
  if (found == bus->eventDictionary_->end() || !found->second)
    return;
  const HandlerList snapshot = found->second;
  for (const EventHandler& handler : *snapshot)
    handler(eventParam);
}

std::size_t EventManager::ListenerCount(const std::string& eventName) const {
  if (!eventDictionary_)
    return 0;
  auto found = eventDictionary_->find(eventName);
  return found != eventDictionary_->end() && found->second ? found->second->size() : 0;
}

}  // namespace loftwing::game
