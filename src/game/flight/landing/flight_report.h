#pragma once
// Says in the log what a flight did, as it happens: "launched frame N", "crashed frame N",
// "crossed the finish line frame N" and "settled at D m frame N", so that a run driven from the
// outside (an input script, a browser test) can follow the flight by reading the log.

#include "engine/core/component.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class EventParam;

class FlightReport : public engine::Component {
 public:
  static constexpr const char* kTag = "Flight";

  void Awake() override;

 private:
  void Launched(const EventParam& param);
  void Crashed(const EventParam& param);
  void Finished(const EventParam& param);
  void Settled(const EventParam& param);
  void Report(const std::string& what);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
