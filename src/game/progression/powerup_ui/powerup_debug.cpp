/*
 * Debug shortcuts that feed the normal purchase and coin paths. A key press raises the same
 * POWERUP_BOUGHT event that the powerup bar answers with a purchase step, and no price is checked
 * or charged here. With NDEBUG defined, none of this is compiled.
 */
#include "game/progression/powerup_ui/powerup_debug.h"

#ifndef NDEBUG

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/framework/events/event_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {

// A manager set on the scene object takes precedence over the shared instance.
void PowerupTestInput::Start() {
  if (!powerupManager)
    powerupManager = PowerupManager::Instance();
}

void PowerupTestInput::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  PowerupManager* manager = powerupManager.get();
  if (input == nullptr || manager == nullptr)
    return;
  const std::pair<engine::Key, PowerupType> keys[] = {{engine::Key::J, PowerupType::Glider},
                                                      {engine::Key::K, PowerupType::SlingShot},
                                                      {engine::Key::L, PowerupType::Income}};
  // The keys are tested independently, so pressing two in the same frame grants both powerups. A
  // type the manager has no model for is ignored.
  for (const auto& [key, type] : keys) {
    if (!input->GetKeyDown(key))
      continue;
    if (PowerupModel* model = manager->GetModel(type))
      EventManager::TriggerEvent(PowerupManager::Events::POWERUP_BOUGHT,
                                 EventParam({.model = model}));
  }
}

void SettingsAddCoin::Awake() {
  if (engine::Button* button = addCoinBtn.get())
    button->onClick.AddListener([this] { AddCoin(); });
}

void SettingsAddCoin::AddCoin() {
  if (CoinManager* coins = CoinManager::Instance())
    coins->CoinAdd(kCoins, "");
}

}  // namespace loftwing::game

#endif
