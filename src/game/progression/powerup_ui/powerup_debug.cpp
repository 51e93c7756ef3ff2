/*
 * Helpers present only in builds without NDEBUG: keys that buy powerups, a canvas that drives a
 * set of cards, and a button that adds coins. The keys raise POWERUP_BOUGHT for whoever listens,
 * and the canvas evaluates its cards again when POWERUP_SET follows.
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
#include "game/progression/powerup_ui/powerup_btn.h"

namespace loftwing::game {

void PowerupTestInput::Start() {
  // A manager assigned beforehand is kept; the singleton is only the fallback.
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
  // Each key is tested separately, so two pressed in one frame buy both. No balance is checked,
  // and Height has no key.
  for (const auto& [key, type] : keys) {
    if (!input->GetKeyDown(key))
      continue;
    if (PowerupModel* model = manager->GetModel(type))
      EventManager::TriggerEvent(PowerupManager::Events::POWERUP_BOUGHT,
                                 EventParam({.model = model}));
  }
}

void PowerupTestInputCanvas::Awake() {
  subscriptions_.ListenWhileEnabled(*this, PowerupManager::Events::POWERUP_SET,
                                    &PowerupTestInputCanvas::OnPowerupSet);
}

void PowerupTestInputCanvas::Start() {
  PowerupManager* manager = PowerupManager::Instance();
  if (manager == nullptr)
    return;
  // Cards and models are paired by position, and whichever list is longer has its extra entries
  // ignored.
  for (std::size_t i = 0; i < btns.size() && i < manager->models.size(); ++i) {
    if (PowerupBtn* button = btns[i].get())
      button->SetButton(*manager, i, powerup_ui::PowerupNotEnoughCoinState::kName);
  }
  // The starting state above is only a placeholder; this picks the real one from balance and price
  // and fills in the texts.
  Evaluate();
}

void PowerupTestInputCanvas::OnPowerupSet(const EventParam& /*param*/) {
  Evaluate();
}

// Every card is visited, not just the one bought, because a purchase reprices all models and may
// change what the balance still covers.
void PowerupTestInputCanvas::Evaluate() {
  for (const engine::Ref<PowerupBtn>& ref : btns) {
    if (PowerupBtn* button = ref.get())
      button->UpdateTheState();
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
