/*
 * Feeds the launched glider one steering vector per frame, split into pitch and roll. Update takes
 * the vector from the stick or the desktop input, runs it through the player's settings and then
 * applies the scene's scales. The settings are read on enable and again on each settings event,
 * while a respawn event swaps the glider being steered.
 */
#include "game/flight/input/glider_joystick_controller.h"

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/flight/input/desktop_steering.h"
#include "game/flight/input/glider_joystick.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void GliderJoystickController::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_RESPAWNED,
                                    &GliderJoystickController::OnGliderRespawned);
  subscriptions_.ListenWhileEnabled(*this, PlayerSettings::Events::PLAYER_SETTINGS_CHANGED,
                                    &GliderJoystickController::OnPlayerSettingsChanged);
}

void GliderJoystickController::OnEnable() {
  player_ = PlayerSettings::Load(runtime().preferences());
}

void GliderJoystickController::Update() {
  GliderFlyingSystem* flight = glider.get();
  if (flight == nullptr || !flight->Launched())
    return;
  const GliderJoystick* stick = dynamicJoystick.get();
  glm::vec2 steer(0.0f);
  // A held stick wins even when it is centred. If there is no desktop input either, the vector
  // stays zero and is still passed on.
  if (stick != nullptr && stick->IsHeld()) {
    steer = {stick->Horizontal(), stick->Vertical()};
  } else if (const engine::Input* desktop = runtime().GetSystem<engine::Input>()) {
    steer = DesktopSteering(*desktop);
  }
  steer = player_.Steer(steer);
  flight->AddPitchInput(steer.y * pitchSensitivity);
  flight->AddRollInput(steer.x * yawSensitivity);
}

void GliderJoystickController::OnGliderRespawned(const EventParam& param) {
  GliderController* fresh = param.paramGliderController.get();
  // An event without a glider clears the reference, which makes Update return early.
  glider = fresh != nullptr ? fresh->gameObject().GetComponent<GliderFlyingSystem>() : nullptr;
}

void GliderJoystickController::OnPlayerSettingsChanged(const EventParam& /*param*/) {
  player_ = PlayerSettings::Load(runtime().preferences());
}

}  // namespace loftwing::game
