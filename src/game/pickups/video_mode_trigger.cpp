/*
 * Fires the first or second action list of a pair by the game manager's video mode; without a
 * manager found in Start, the second fires.
 */
#include "game/pickups/video_mode_trigger.h"

#include "game/flow/game_manager.h"

namespace loftwing::game {
void VideoModeTrigger::Start() {
  if (GameManager::Exists())
    gameManager_ = GameManager::Instance();
  FireAll(VideoMode() ? onStart1 : onStart2);
}

void VideoModeTrigger::Update() {
  FireAll(VideoMode() ? onUpdate1 : onUpdate2);
}

bool VideoModeTrigger::VideoMode() const {
  const GameManager* manager = gameManager_.get();
  return manager != nullptr && manager->IsVideoModeOn();
}

}  // namespace loftwing::game
