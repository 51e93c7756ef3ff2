/*
 * Gives pilot figures their ragdoll and lets them drop out on ground contact. PilotFitter gathers
 * the gliders under its level screen on waking and takes later ones from the respawn event,
 * sending them all through FitPilot. The collision flag set by the figure is what PilotFitter
 * later reads to decide whether the old figure needs destroying.
 */
#include "game/flight/landing/character_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/landing/ragdoll.h"
#include "game/flow/level_screen.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/world/course/course_builder.h"

namespace loftwing::game {
namespace {
constexpr const char* kPilotObject = "Pilot";
}

CharacterController* CharacterController::FitPilot(GliderController& glider) {
  GliderPart* body = glider.GetBodyPart();
  engine::Transform* pilot = body != nullptr ? body->transform().Find(kPilotObject) : nullptr;
  // The controller doubles as the mark of a fitted pilot, so a second call for the same glider
  // changes nothing.
  if (pilot == nullptr || pilot->gameObject().GetComponent<CharacterController>() != nullptr)
    return nullptr;
  // Rigging comes before the controller is added, so a failed rig leaves no mark and a later call
  // can try again.
  if (!Ragdoll::Rig(pilot->gameObject()))
    return nullptr;
  auto& figure = pilot->gameObject().AddComponent<CharacterController>();
  figure.ragdollAnimator = pilot->gameObject().GetComponent<Ragdoll>();
  return &figure;
}

void CharacterController::Awake() {
  levelScreen = gameObject().GetComponentInParent<LevelScreen>();
}

void CharacterController::OnBoneCollision(const engine::Collision& collision) {
  const engine::GameObject* other = collision.gameObject();
  if (hasCollidedWithPlane || other == nullptr || !other->CompareTag(kGroundTag))
    return;
  // Set before the ragdoll and the event, so that contacts of other bones return early and the
  // fall is announced once.
  hasCollidedWithPlane = true;
  LevelScreen* screen = levelScreen.get();
  if (Ragdoll* ragdoll = ragdollAnimator.get())
    ragdoll->SetFalling(screen != nullptr ? &screen->transform() : nullptr);
  EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::CHARACTER_COLLIDED, EventParam());
}

void PilotFitter::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_RESPAWNED,
                                    &PilotFitter::OnGliderRespawned);
  const LevelScreen* screen = gameObject().GetComponentInParent<LevelScreen>();
  std::vector<GliderController*> gliders;
  if (screen != nullptr)
    screen->gameObject().GetComponentsInChildren(gliders, true);
  for (GliderController* glider : gliders)
    Fit(*glider);
}

void PilotFitter::Fit(GliderController& glider) {
  // A null result keeps the previous reference. With several gliders, the last one fitted is
  // remembered.
  if (CharacterController* figure = CharacterController::FitPilot(glider))
    pilot_ = figure;
}

void PilotFitter::OnGliderRespawned(const EventParam& param) {
  // Still in its cockpit, the old figure went with its glider; out of it, it lies on the field.
  CharacterController* old = pilot_.get();
  // This has to come before Fit, which overwrites the reference to the old figure.
  if (old != nullptr && old->hasCollidedWithPlane)
    runtime().Destroy(old->gameObject());
  if (GliderController* glider = param.paramGliderController.get())
    Fit(*glider);
}

}  // namespace loftwing::game
