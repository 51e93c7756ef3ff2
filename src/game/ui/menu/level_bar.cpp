/*
 * Shows or hides a container child in answer to level and challenge events. A start goes through
 * the virtual OnStarted, which the caption class overrides to write its text before showing the
 * child; play-on and the end call SetShown in both classes.
 */
#include "game/ui/menu/level_bar.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void SettingsContainer::Awake() {
  using Level = GameConstants::LEVEL_EVENTS;
  // A pointer to a virtual member calls the override, so LevelInfoContainer gets its own OnStarted
  // from this subscription and needs no Awake.
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_STARTED, &SettingsContainer::OnStarted);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &SettingsContainer::OnStarted);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_PLAY_ON, &SettingsContainer::OnPlayOn);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_COMPLETED, &SettingsContainer::OnEnded);
  subscriptions_.ListenWhileEnabled(*this, Level::LEVEL_FAILED, &SettingsContainer::OnEnded);
}

// A play-on leaves the caption's text as the last start wrote it.
void SettingsContainer::OnPlayOn(const EventParam& /*param*/) {
  SetShown(true);
}

void SettingsContainer::OnEnded(const EventParam& /*param*/) {
  SetShown(false);
}

void SettingsContainer::SetShown(bool shown) {
  if (engine::GameObject* shownObject = container.get())
    shownObject->SetActive(shown);
}

void SettingsContainer::OnStarted(const EventParam& /*param*/) {
  SetShown(true);
}

void LevelInfoContainer::OnStarted(const EventParam& param) {
  if (engine::Text* caption = levelText.get())
    caption->text = param.paramStr.value_or("") + " " + std::to_string(param.paramInt);
  SetShown(true);
}

}  // namespace loftwing::game
