#pragma once
// The level bar's restart button: the level (or challenge) on stage starts again. Presses are not
// guarded here: the level manager keeps only the latest of its pending set-ups, and the game
// controller builds one screen per set-up.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class RestartButton : public engine::Component {
 public:
  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressSeconds = 0.2f;

  void Awake() override;

  // Set on the scene object.
  engine::Ref<engine::Button> btnRestart;

 private:
  engine::Routine Restart();

  engine::UiConnection click_;
};

}  // namespace loftwing::game
