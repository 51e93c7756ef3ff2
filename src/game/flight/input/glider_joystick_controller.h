#pragma once
// Steers the flying glider: while a finger holds the joystick its axes are the pitch and roll
// commands; otherwise the desktop's keys and game controller give them (desktop_steering.h). The
// commands are written every frame in flight, so letting go returns them to 0. The player's
// sensitivity and pitch inversion (player_settings.h) apply to both, over the scene's scales.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/settings/player_settings.h"

namespace loftwing::game {

class GliderFlyingSystem;
class GliderJoystick;

class GliderJoystickController : public engine::Component {
 public:
  engine::Ref<GliderJoystick> dynamicJoystick;
  engine::Ref<GliderFlyingSystem> glider;
  // Scales the roll axis.
  float yawSensitivity = 1.0f;
  float pitchSensitivity = 1.0f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void OnGliderRespawned(const EventParam& param);
  void OnPlayerSettingsChanged(const EventParam& param);

  EventSubscriptions subscriptions_;
  PlayerSettings player_;
};

}  // namespace loftwing::game
