/*
 * Switches one scene object on and off with the level's events. Level start, challenge start and
 * play-on all lead to Show, completion and failure to Hide. Awake only subscribes, so until the
 * first of these events the object stays as the scene left it. With no container set, an event
 * changes nothing.
 */
#include "game/flight/flight_settings_container.h"

#include "engine/core/game_object.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {
using Level = GameConstants::LEVEL_EVENTS;
}

void FlightSettingsContainer::Awake() {
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_STARTED, &FlightSettingsContainer::Show);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &FlightSettingsContainer::Show);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_PLAY_ON, &FlightSettingsContainer::Show);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_COMPLETED, &FlightSettingsContainer::Hide);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_FAILED, &FlightSettingsContainer::Hide);
}

void FlightSettingsContainer::Show(const EventParam&) {
  if (engine::GameObject* shown = container.get())
    shown->SetActive(true);
}

void FlightSettingsContainer::Hide(const EventParam&) {
  if (engine::GameObject* shown = container.get())
    shown->SetActive(false);
}

}  // namespace loftwing::game
