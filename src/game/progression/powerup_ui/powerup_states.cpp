/*
 * Entering a state binds the button held in the state data and applies that state's look to it; a
 * press then runs the state's OnClick. The two paying states finish by raising POWERUP_BOUGHT with
 * the model, so raising the powerup itself is left to the listener. The factory merely records
 * which named state is current, while the exit and enter calls come from the machine.
 */
#include "game/progression/powerup_ui/powerup_states.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_manager.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/powerup_manager.h"
#include "game/progression/powerup_ui/powerup_btn.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/reward_outcome_lines.h"

namespace loftwing::game::powerup_ui {
namespace {

void Bought(PowerupModel& model) {
  EventManager::TriggerEvent(PowerupManager::Events::POWERUP_BOUGHT, EventParam({.model = &model}));
}

}  // namespace

void PowerupState::EnterState() {
  powerupBtn = powerupStateData->powerupBtn;
  const Look wanted = look();
  powerupBtn->SetInteractable(wanted.interactable);
  powerupBtn->SetActiveUpgradeButton(wanted.upgradeButton);
}

void PowerupPurchasableWithCoinsState::OnClick() {
  PowerupModel* model = powerupBtn->Model();
  if (model == nullptr || !CoinManager::Exists())
    return;
  CoinManager& coins = *CoinManager::Instance();
  // The balance may have fallen since the state was chosen.
  if (coins.GetCoinCount() < model->priceInCoins)
    return;
  // Payment comes before the event because a listener may raise the powerup and change the price
  // that is read here.
  coins.CoinSpend(model->priceInCoins, "");
  powerupBtn->boughtWithCoinAtLeastOnce = true;
  Bought(*model);
}

void PowerupPurchasableWithRWState::OnClick() {
  if (!AdsManager::Exists())
    return;
  // The advert outlasts this call, so the callbacks share a Ref to the button, which reads as null
  // if the button is destroyed meanwhile.
  engine::Ref<PowerupBtn> button(*powerupBtn);
  button->advertPending = true;
  auto done = [button] {
    if (PowerupBtn* shown = button.get())
      shown->advertPending = false;
  };
  AdsManager::Instance()->ShowRewardedAd(
      kPlacement,
      [done] {
        done();
        reward_outcome::LogClosed();
      },
      [button, done] {
        done();
        PowerupBtn* shown = button.get();
        if (PowerupModel* model = shown != nullptr ? shown->Model() : nullptr)
          Bought(*model);
      },
      [done] {
        done();
        reward_outcome::LogFailed();
      });
}

PowerupState* PowerupStateMachineFactory::SetCurrState(const std::string& stateName) {
  auto found = states.find(stateName);
  if (found == states.end())
    return currState;
  currState = found->second.get();
  currStateName = stateName;
  return currState;
}

void PowerupStateMachine::Initialize(PowerupState& state) {
  CurrState = &state;
  CurrState->EnterState();
}

// Forcing the state that is already current runs its exit and entry again, which reapplies its
// look to the button.
void PowerupStateMachine::ChangeState(PowerupState& newState, bool forceReset) {
  if (&newState == CurrState && !forceReset)
    return;
  if (CurrState != nullptr)
    CurrState->ExitState();
  CurrState = &newState;
  CurrState->EnterState();
}

}  // namespace loftwing::game::powerup_ui
