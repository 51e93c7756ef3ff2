/*
 * Decides when a registration may run, and ends it together with its subscription. Ending takes
 * two steps: the shared active flag silences the handler at once, even in a dispatch under way,
 * and Remove then takes the entry off the bus.
 */
#include "game/framework/events/event_subscription.h"

#include "game/framework/events/event_manager.h"

namespace loftwing::game {

bool EventRegistration::Accepts() const {
  if (!active)
    return false;
  // The id tells a gate that was never given from one whose component is gone: the first accepts,
  // the second fails the null check below.
  if (enabledGate.id() == engine::ObjectId{})
    return true;
  const engine::Component* gate = enabledGate.get();
  return gate != nullptr && gate->isActiveAndEnabled();
}

EventSubscription::EventSubscription(std::string eventName,
                                     std::shared_ptr<EventRegistration> registration,
                                     engine::Ref<EventManager> bus)
    : eventName_(std::move(eventName)), registration_(std::move(registration)), bus_(bus) {}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
  if (this != &other) {
    // Ends the old registration before the members are overwritten, or it would stay on the bus
    // with no subscription to end it.
    Reset();
    eventName_ = std::move(other.eventName_);
    registration_ = std::move(other.registration_);
    bus_ = other.bus_;
    other.bus_.reset();
  }
  return *this;
}

void EventSubscription::Reset() {
  if (registration_ == nullptr)
    return;
  registration_->active = false;
  if (EventManager* bus = bus_.get())
    bus->Remove(eventName_, *registration_);
  registration_.reset();
  bus_.reset();
}

void EventSubscriptions::Add(const std::string& eventName, EventHandler handler,
                             engine::Component* gate) {
  subscriptions_.push_back(EventManager::Subscribe(eventName, std::move(handler), gate));
}

}  // namespace loftwing::game
