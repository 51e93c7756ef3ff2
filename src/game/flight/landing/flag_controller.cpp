/*
 * Reacts to a settled glider body by turning the flag on, finding the ground with a downward ray,
 * starting the swing and firing FLAG_PLACED. A play-on stops the swing and hides the flag, ready
 * for the next placing.
 */
#include "game/flight/landing/flag_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "game/flight/landing/flag.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void FlagController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_BODY_SETTLED,
                                    &FlagController::OnGliderBodySettled);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_PLAY_ON,
                                    &FlagController::OnLevelPlayOn);
}

void FlagController::OnGliderBodySettled(const EventParam& param) {
  PlaceFlag(param.paramVec);
}

void FlagController::PlaceFlag(glm::vec3 lastBodyPos) {
  Flag* planted = flag.get();
  if (planted == nullptr)
    return;
  planted->gameObject().SetActive(true);
  // The body's own height is dropped: a body at x 2, z 120 gives a ray from (2, 200, 125), so
  // ground is found only below y 200.
  const glm::vec3 above(lastBodyPos.x, kRayHeight, lastBodyPos.z + kAheadOfBody);
  const std::optional<engine::RaycastHit> hit = engine::PhysicsWorld::Of(runtime()).Raycast(
      above, {0.0f, -1.0f, 0.0f}, engine::PhysicsWorld::kInfinity, flagGroundMask,
      engine::QueryTriggerInteraction::Ignore);
  // When the ray hits nothing, the flag is planted at height 0 with the same x and z.
  const glm::vec3 position = hit ? hit->point : glm::vec3(above.x, 0.0f, above.z);
  planted->PlaySettleAnimation(position, hit ? hit->normal : glm::vec3(0.0f, 1.0f, 0.0f));
  EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::FLAG_PLACED, EventParam());
}

void FlagController::OnLevelPlayOn(const EventParam&) {
  if (Flag* planted = flag.get()) {
    // An unfinished swing would otherwise announce its end and set off the flight summary although
    // play goes on.
    planted->StopSettleAnimation();
    planted->gameObject().SetActive(false);
  }
}

}  // namespace loftwing::game
