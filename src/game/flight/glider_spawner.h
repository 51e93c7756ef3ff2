#pragma once
// Gives a level screen a fresh glider on a play-on: the old glider goes, a new one of the level's
// design waits on the launch field with the same upgrades, and GLIDER_RESPAWNED (with the new
// glider in paramGliderController) tells everything bound to the old one to bind to it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class GliderController;

class GliderSpawner : public engine::Component {
 public:
  void Awake() override;

  GliderController* current() const { return current_.get(); }
  void SetCurrent(GliderController* glider) { current_ = glider; }
  // Builds a glider of the level's design at the flight area's spawn point, beside this object
  // (under the level screen).
  GliderController* SpawnGlider();

 private:
  void OnLevelPlayOn(const EventParam& param);

  EventSubscriptions subscriptions_;
  engine::Ref<GliderController> current_;
};

}  // namespace loftwing::game
