#pragma once
// The root of a level on screen: holds the level's data and its finish line, and shows the game
// flow popup when the level starts (and again when a play-on gives another go), hiding it when the
// glider is launched.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/flow/level_model.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/world/course/finish_line.h"

namespace loftwing::game {

class LevelScreen : public engine::Component {
 public:
  void Awake() override;
  // The screen's game-flow popup goes with it (a return home from the edit phase).
  void OnDestroy() override;
  void Start() override;

  // The first finish line among the screen's children, found at creation; nullptr when none.
  game::FinishLine* finishLine() const { return finishLine_.get(); }

  LevelDataSO LevelData;

 private:
  void ShowGameFlow(const EventParam& param);
  void OnGliderLaunched(const EventParam& param);

  engine::Ref<game::FinishLine> finishLine_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
