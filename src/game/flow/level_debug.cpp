/*
 * Raises the same completed and failed events as a real result, with an empty parameter that names
 * no sender. If both keys are released in one frame, only the completion is sent.
 */
#include "game/flow/level_debug.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void LevelDebug::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr)
    return;
  if (input->GetKeyUp(keyComplete)) {
    EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED, EventParam());
  } else if (input->GetKeyUp(keyFail)) {
    EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_FAILED, EventParam());
  }
}

}  // namespace loftwing::game
