/*
 * Switches the pull point between two modes through isFollowing. While it is set, Update copies
 * the glider's position to the point; a launch clears it and tweens the point back to the origin
 * that Start recorded, and a respawn sets it again with the new glider.
 */
#include "game/flight/input/sling_shot_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void SlingShotController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                    &SlingShotController::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_RESPAWNED,
                                    &SlingShotController::OnGliderRespawned);
}

void SlingShotController::Start() {
  // Has to be read before Update moves the point, or the snap back would end at the glider's
  // place.
  if (engine::GameObject* point = pullPoint.get())
    pullPointOrigin_ = point->transform().position();
}

void SlingShotController::Update() {
  if (!isFollowing)
    return;
  engine::GameObject* point = pullPoint.get();
  engine::GameObject* pulled = glider.get();
  if (point != nullptr && pulled != nullptr)
    point->transform().SetPosition(pulled->transform().position());
}

void SlingShotController::OnGliderLaunched(const EventParam&) {
  // Cleared before the tween starts, as Update would otherwise overwrite the tweened position.
  isFollowing = false;
  engine::GameObject* point = pullPoint.get();
  if (point == nullptr)
    return;
  engine::tweens::Move(point->transform(), pullPointOrigin_, kSnapBackTime)
      .SetEase(engine::Ease::OutBack);
}

void SlingShotController::OnGliderRespawned(const EventParam& param) {
  GliderController* fresh = param.paramGliderController.get();
  // An event without a glider clears the reference, and Update then leaves the point at rest.
  glider = fresh != nullptr ? &fresh->gameObject() : nullptr;
  if (engine::GameObject* point = pullPoint.get()) {
    // A snap back still running would go on moving the point while Update follows the new glider.
    engine::TweenManager::Of(runtime()).Kill(*point);
    point->transform().SetPosition(pullPointOrigin_);
  }
  isFollowing = true;
}

}  // namespace loftwing::game
