#include "game/flight/flight_settings_container.h"

#include "engine/core/game_object.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {
using Level = GameConstants::LEVEL_EVENTS;
}

void FlightSettingsContainer::OnEnable() {
  EventManager::StartListening(Level::LEVEL_STARTED,
                               EventHandler(this, &FlightSettingsContainer::Show));
  EventManager::StartListening(Level::LEVEL_PLAY_ON,
                               EventHandler(this, &FlightSettingsContainer::Show));
  EventManager::StartListening(Level::LEVEL_COMPLETED,
                               EventHandler(this, &FlightSettingsContainer::Hide));
  EventManager::StartListening(Level::LEVEL_FAILED,
                               EventHandler(this, &FlightSettingsContainer::Hide));
}

void FlightSettingsContainer::OnDisable() {
  EventManager::StopListening(Level::LEVEL_STARTED,
                              EventHandler(this, &FlightSettingsContainer::Show));
  EventManager::StopListening(Level::LEVEL_PLAY_ON,
                              EventHandler(this, &FlightSettingsContainer::Show));
  EventManager::StopListening(Level::LEVEL_COMPLETED,
                              EventHandler(this, &FlightSettingsContainer::Hide));
  EventManager::StopListening(Level::LEVEL_FAILED,
                              EventHandler(this, &FlightSettingsContainer::Hide));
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
