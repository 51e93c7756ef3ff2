#pragma once
// The string-keyed publish/subscribe bus through which components talk. One active bus per scene;
// dispatch is synchronous and re-entrant, on the main thread.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_handler.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class EventManager : public engine::Component {
 public:
  // The scene's bus, found and cached on first use; empty (with an error line) when there is none.
  static EventManager* instance();

  void Init();

  static void StartListening(const std::string& eventName, const EventHandler& listener);
  // Never searches the scene, so it is safe while the scene is being torn down.
  static void StopListening(const std::string& eventName, const EventHandler& listener);
  // Listens until the returned subscription ends; with a gate, only while that component is alive,
  // active and enabled. Empty (and an error line) when there is no bus.
  static EventSubscription Subscribe(const std::string& eventName, EventHandler listener,
                                     engine::Component* enabledGate = nullptr);
  static void TriggerEvent(const std::string& eventName, const EventParam& eventParam);

  // Registrations currently held for a name (0 when the name never had any).
  std::size_t ListenerCount(const std::string& eventName) const;

 private:
  friend class EventSubscription;

  // Lists are replaced, never changed in place: a dispatch keeps the list it started with, and
  // skips the registrations stopped meanwhile.
  using Registrations = std::vector<std::shared_ptr<EventRegistration>>;
  using HandlerList = std::shared_ptr<const Registrations>;

  void Add(const std::string& eventName, std::shared_ptr<EventRegistration> registration);
  void Remove(const std::string& eventName, const EventRegistration& registration);

  // The bus this runtime found last, kept in its instance table; never searches.
  static EventManager* cached();

  std::unique_ptr<std::unordered_map<std::string, HandlerList>> eventDictionary_;
};

}  // namespace loftwing::game
