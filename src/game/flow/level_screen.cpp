/*
 * Ties the game-flow popup to the phases of an attempt through events. Awake finds the finish line
 * and subscribes; a level start, a challenge start or a play-on shows the popup, and a launch or
 * the screen's destruction hides it.
 */
#include "game/flow/level_screen.h"

#include "engine/core/game_object.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"

namespace loftwing::game {
namespace {
const std::string kGameFlowPopup(Name(PopupId::game_flow));
}

void LevelScreen::Awake() {
  finishLine_ = gameObject().GetComponentInChildren<game::FinishLine>(true);
  using Events = GameConstants::LEVEL_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Events::LEVEL_STARTED, &LevelScreen::ShowGameFlow);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::MENU_SYSTEM_EVENTS::CHALLENGE_STARTED,
                                    &LevelScreen::ShowGameFlow);
  subscriptions_.ListenWhileEnabled(*this, Events::LEVEL_PLAY_ON, &LevelScreen::ShowGameFlow);
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GAMEPLAY_EVENTS::GLIDER_LAUNCHED,
                                    &LevelScreen::OnGliderLaunched);
}

void LevelScreen::Start() {
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::UPDATE_COIN_TEXT, EventParam());
}

void LevelScreen::OnDestroy() {
  // A launch may already have hidden the popup, so this can be a second hide for the same screen.
  if (PopupManager::Exists())
    PopupManager::Instance()->Hide(kGameFlowPopup, true);
}

// Serves three events alike, since the popup does not depend on what they carry; without a popup
// manager nothing happens.
void LevelScreen::ShowGameFlow(const EventParam&) {
  if (PopupManager* popups = PopupManager::Instance())
    popups->Show(kGameFlowPopup);
}

void LevelScreen::OnGliderLaunched(const EventParam&) {
  if (PopupManager* popups = PopupManager::Instance())
    popups->Hide(kGameFlowPopup, true);
}

}  // namespace loftwing::game
