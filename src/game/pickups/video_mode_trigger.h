#pragma once
// Runs one set of actions in the game's video-capture mode and another outside it: once when it
// starts, and every frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/pickups/callback_list.h"

namespace loftwing::game {

class GameManager;

class VideoModeTrigger : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  CallbackList onStart1, onStart2, onUpdate1, onUpdate2;

 private:
  bool VideoMode() const;

  engine::Ref<GameManager> gameManager_;
};

}  // namespace loftwing::game
