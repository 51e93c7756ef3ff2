#pragma once
// Subscriptions to the event bus that end by themselves: an EventSubscription stops listening when
// it is reset, reassigned or destroyed, so a receiver can never outlive its registration.
// EventSubscriptions is the set a component keeps as a member and fills once, in Awake, with
// ListenWhileEnabled: the component then receives only while it is active and enabled, with no
// OnEnable/OnDisable bookkeeping to forget.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_handler.h"

namespace loftwing::game {

class EventManager;

// One registration on the bus, shared between the bus's lists and its subscription. A registration
// stopped while an event is being dispatched is skipped by that dispatch too.
struct EventRegistration {
  EventHandler handler;
  // When set, the handler runs only while this component is alive, active and enabled.
  engine::Ref<engine::Component> enabledGate;
  bool active = true;

  bool Accepts() const;
};

class [[nodiscard]] EventSubscription {
 public:
  EventSubscription() = default;
  EventSubscription(std::string eventName, std::shared_ptr<EventRegistration> registration,
                    engine::Ref<EventManager> bus);
  EventSubscription(EventSubscription&& other) noexcept = default;
  EventSubscription& operator=(EventSubscription&& other) noexcept;
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;
  ~EventSubscription() { Reset(); }

  // Stops listening; safe when the bus is gone, and from inside the event being received.
  void Reset();
  bool active() const { return registration_ != nullptr && registration_->active; }

 private:
  std::string eventName_;
  std::shared_ptr<EventRegistration> registration_;
  engine::Ref<EventManager> bus_;
};

class EventSubscriptions {
 public:
  template <class Receiver>
  requires std::is_base_of_v<engine::Component, Receiver>
  void ListenWhileEnabled(Receiver& receiver, const std::string& eventName,
                          void (Receiver::*method)(const EventParam&)) {
    Add(eventName, EventHandler(&receiver, method), &receiver);
  }

  // Ends every subscription of the set.
  void Clear() { subscriptions_.clear(); }

 private:
  void Add(const std::string& eventName, EventHandler handler, engine::Component* gate);

  std::vector<EventSubscription> subscriptions_;
};

}  // namespace loftwing::game
