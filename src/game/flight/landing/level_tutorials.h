#pragma once
// The first flight's tutorials, each shown until the player has done it once: the tap-to-fly
// control when the level takes input, the glider to pull once the launch phase begins, and the
// joystick once the glider flies. Each step completes on the player's own action (the popup hears
// its event); a step still showing when the flight ends, or the edit phase returns, goes away
// uncompleted and shows again at its next moment.

#include <optional>

#include "engine/core/component.h"
#include "game/flow/tutorials/tutorial_model.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class Popup;

class LevelTutorials : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  using Tutorial = TutorialModel::TutorialName;

  void OnLaunchMode(const EventParam& param);
  void OnGliderLaunched(const EventParam& param);
  void OnEditMode(const EventParam& param);
  void OnFlightOver(const EventParam& param);
  void Due(Tutorial name);
  void HideShown();
  bool ReadyForFirstStep() const;
  engine::GameObject* Target(Tutorial name) const;

  EventSubscriptions subscriptions_;
  std::optional<Tutorial> due_;
  bool firstStepPlayed_ = false;
};

}  // namespace loftwing::game
