/*
 * Gates the engine's joystick so that it takes touches only from a launch until the level fails or
 * a fresh glider appears. The three events all go through SetEnabled, and the pointer handlers
 * pass a press and its drags on to the base class only if the press began while the stick was
 * enabled.
 */
#include "game/flight/input/glider_joystick.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/ui_animation/layout_lines.h"

namespace loftwing::game {

void GliderJoystick::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                    &GliderJoystick::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::LEVEL_EVENTS::LEVEL_FAILED,
                                    &GliderJoystick::OnLevelFailed);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_RESPAWNED,
                                    &GliderJoystick::OnGliderRespawned);
}

void GliderJoystick::Start() {
  engine::Joystick::Start();
  // Must be found before SetEnabled, which turns off the image's raycast target through it.
  image_ = gameObject().GetComponent<engine::Image>();
  SetEnabled(false);
}

void GliderJoystick::SetEnabled(bool enabled) {
  isJoystickEnabled_ = enabled;
  if (engine::Image* area = image_.get())
    area->raycastTarget = enabled;
  if (enabled)
    return;
  // Forgets a finger still on the stick, so its further drags are dropped; after enabling again it
  // takes a new press to steer.
  held_ = false;
  // A fixed base stays in view, before launch too; the others show only under a finger.
  if (kind != Kind::Fixed)
    ShowBase(false);
}

void GliderJoystick::OnGliderLaunched(const EventParam&) {
  SetEnabled(true);
  // Where a bot's finger steers from, now that the stick takes touches.
  if (engine::RectTransform* rect = base())
    engine::Log::Info(LayoutStickLine("joystick", *rect, handleRange));
}

void GliderJoystick::OnLevelFailed(const EventParam&) {
  SetEnabled(false);
}

void GliderJoystick::OnGliderRespawned(const EventParam&) {
  // The new glider has yet to launch, so the stick waits for the next GLIDER_LAUNCHED.
  SetEnabled(false);
}

void GliderJoystick::OnPointerDown(const engine::PointerEventData& event) {
  if (!isJoystickEnabled_)
    return;
  held_ = true;
  engine::Joystick::OnPointerDown(event);
  // Sent once per accepted press, after the base class has handled it; drags do not repeat it.
  EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::JOYSTICK_INPUT, EventParam());
}

void GliderJoystick::OnDrag(const engine::PointerEventData& event) {
  if (held_)
    engine::Joystick::OnDrag(event);
}

void GliderJoystick::OnPointerUp(const engine::PointerEventData& event) {
  // Unlike a drag, a release always reaches the base class, even when the stick was disabled
  // during the press.
  held_ = false;
  engine::Joystick::OnPointerUp(event);
}

}  // namespace loftwing::game
