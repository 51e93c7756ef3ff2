#pragma once
// Gathers each level end's data for analytics: the level number, the coin balance and the play
// time from the latest level or challenge start to this end (so a level failed at 20 s, played on
// and failed again at 50 s reports 50), and leaves it as the facade's pending record.

#include "engine/core/ref.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class LevelTimeTracker;

class LevelEventDataCreator : public engine::Component {
 public:
  static constexpr const char* kTag = "LevelEventDataCreator";

  void Awake() override;

 private:
  void OnLevelStarted(const EventParam& param);
  void OnLevelCompleted(const EventParam& param);
  void OnLevelFailed(const EventParam& param);
  void Record(const std::string& failReason);

  engine::Ref<LevelTimeTracker> levelTimeTracker;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
