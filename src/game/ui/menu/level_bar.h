#pragma once
// The bar of a level being played: the settings container holds the restart and settings buttons
// and shows them while a level (or a challenge) is played, from its start or a play-on to its end;
// the level caption does the same and names the level ("Level 12", "Challenge 3"). Both toggle a
// child, `container`, so that they keep listening while it is hidden; the home screen hides them.

#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Text;
}

namespace loftwing::game {

class SettingsContainer : public engine::Component {
 public:
  void Awake() override;

  void SetShown(bool shown);

  // Set on the scene object.
  engine::Ref<engine::GameObject> container;

 protected:
  virtual void OnStarted(const EventParam& param);

 private:
  void OnPlayOn(const EventParam& param);
  void OnEnded(const EventParam& param);

  EventSubscriptions subscriptions_;
};

class LevelInfoContainer : public SettingsContainer {
 public:
  // Set on the scene object.
  engine::Ref<engine::Text> levelText;

 protected:
  void OnStarted(const EventParam& param) override;
};

}  // namespace loftwing::game
