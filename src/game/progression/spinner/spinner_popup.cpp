/*
 * Runs a spin of the wheel from payment to prize. The free, coin and advert buttons pass one press
 * guard, settle their own price and meet in SpinTheSpinner, which draws the winner before the
 * wheel moves, turns the wheel to that slice and opens the prize popup when the tween ends. A
 * press refused for want of a free spin or of coins reopens the guard, while a spin closes it
 * until OnShowing opens it again. The slices stay with SpinnerManager and are passed on by index
 * until the prize is shown.
 */
#include "game/progression/spinner/spinner_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/spinner/spinner_manager.h"
#include "game/progression/spinner/spinner_pick.h"
#include "game/progression/spinner/spinner_prize.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.get())
    b->gameObject().SetActive(shown);
}

}  // namespace

// Goes by whether the free button is active in the hierarchy, so the answer follows what
// SetButtons last showed.
engine::Button* SpinnerPopup::MainButton() const {
  engine::Button* free = buttonFree.get();
  return free != nullptr && free->gameObject().activeInHierarchy() ? free : buttonCurrency.get();
}

void SpinnerPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  // Done at the first showing only: a second Wire() would connect the buttons again and run each
  // handler twice per press. The manager is stored first because SetPrizes reads it.
  if (!wired_) {
    wired_ = true;
    spinnerManager_ = SpinnerManager::Instance();
    SetPrizes();
    Wire();
  }
  // From here to SetButtonsInteractable the marks of the last spin are undone: the closed guard,
  // the spinning flag, the blocked back key and the dead buttons.
  guard_.Open();
  spinning_ = false;
  canAndroidBackClose = true;
  SetButtonsInteractable(true);
  SetButtons();
  if (engine::GameObject* wheel = spinner.get()) {
    // A tween still running would turn the wheel away from zero again, so it is killed before the
    // reset.
    engine::TweenManager::Of(runtime()).Kill(*wheel);
    wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonFree", buttonFree},
                                          {"buttonCurrency", buttonCurrency},
                                          {"buttonAd", buttonAd},
                                          {"buttonHide", buttonHide}}));
}

void SpinnerPopup::Wire() {
  auto wire = [this](const engine::Ref<engine::Button>& button, void (SpinnerPopup::*press)()) {
    if (engine::Button* b = button.get())
      clicks_.push_back(b->onClick.Connect([this, press] { (this->*press)(); }));
  };
  wire(buttonFree, &SpinnerPopup::ButtonFreeClicked);
  wire(buttonCurrency, &SpinnerPopup::ButtonCurrencyClicked);
  wire(buttonAd, &SpinnerPopup::ButtonAdClicked);
}

void SpinnerPopup::SetPrizes() {
  const SpinnerManager* manager = spinnerManager_.get();
  if (manager == nullptr)
    return;
  const std::vector<SpinnerPrizeModel>& prizes = manager->GetPrizes();
  if (arrangeWheel)
    arrangeWheel(prizes);
  // Views without a slice are hidden: with 8 views and 6 slices, the last two go inactive.
  for (std::size_t i = 0; i < prizeItems.size(); ++i) {
    SpinnerPrize* item = prizeItems[i].get();
    if (item == nullptr)
      continue;
    item->gameObject().SetActive(i < prizes.size());
    if (i < prizes.size())
      item->SetPrize(prizes[i]);
  }
}

void SpinnerPopup::SetButtons() {
  const SpinnerManager* manager = spinnerManager_.get();
  const bool free = manager != nullptr && manager->FreeSpinReady();
  const bool adverts = AdsManager::Exists() && AdsManager::Instance()->RewardedAdsEnabled();
  SetShown(buttonFree, free);
  SetShown(buttonCurrency, !free);
  // The advert is offered beside the coin button, never in place of it, and not while a free spin
  // is there.
  SetShown(buttonAd, !free && adverts);
}

void SpinnerPopup::SetButtonsInteractable(bool interactable) {
  for (const engine::Ref<engine::Button>& button :
       {buttonAd, buttonCurrency, buttonFree, buttonHide})
    if (engine::Button* b = button.get())
      b->SetInteractable(interactable);
}

void SpinnerPopup::ButtonFreeClicked() {
  SpinnerManager* manager = spinnerManager_.get();
  if (!guard_.Accept())
    return;
  // Checked again at the press, because the buttons show the state of the timer at the time
  // SetButtons ran.
  if (manager == nullptr || !manager->FreeSpinReady()) {
    guard_.Reopen();
    return;
  }
  // The free spin is used up before the wheel turns, not when the prize shows.
  manager->FreeUsed();
  SpinTheSpinner();
}

void SpinnerPopup::ButtonCurrencyClicked() {
  CoinManager* coins = CoinManager::Instance();
  // The manager is tested before Accept(), so leaving for want of one does not hold an accepted
  // press that would need reopening.
  if (coins == nullptr || !guard_.Accept())
    return;
  if (coins->GetCoinCount() < kSpinPrice) {
    guard_.Reopen();
    if (PopupManager* popups = PopupManager::Instance())
      popups->Show(std::string(Name(PopupId::spinnerNotEnough)));
    return;
  }
  coins->CoinSpend(kSpinPrice, "");
  SpinTheSpinner();
}

void SpinnerPopup::ButtonAdClicked() {
  if (!AdsManager::Exists() || !guard_.Accept())
    return;
  // Cleared for each advert, or the grant of an earlier one would make OnRewardAdGranted drop this
  // one.
  adGranted = false;
  AdsManager::Instance()->ShowRewardedAd(kPlacement,
                                         guard_.ForShowing(*this, [this] { OnAdClosed(); }),
                                         guard_.ForShowing(*this, [this] { OnRewardAdGranted(); }),
                                         guard_.ForShowing(*this, [this] { OnAdFailed(); }));
}

// A granted advert ends there: no close follows it, so the spin starts on the grant.
void SpinnerPopup::OnRewardAdGranted() {
  // A repeated grant, or one that arrives while the wheel turns, is dropped, so an advert pays for
  // one spin at most.
  if (adGranted || spinning_)
    return;
  adGranted = true;
  AdRewardGranted.Invoke();
  SpinTheSpinner();
}

void SpinnerPopup::OnAdClosed() {
  AdClosed.Invoke();
  // If the spin has already started, the guard must stay closed until the next showing.
  if (!spinning_)
    guard_.Reopen();
}

void SpinnerPopup::OnAdFailed() {
  // With a listener the failure is handed over and the popup hides; with none it stays open and
  // takes presses again.
  if (AdFailed.listenerCount() > 0) {
    AdFailed.Invoke();
    Hide(true);
    return;
  }
  guard_.Reopen();
}

void SpinnerPopup::SpinTheSpinner() {
  const int winner = SelectWinner();
  if (winner < 0)
    return;
  SetButtonsInteractable(false);
  guard_.Close();
  spinning_ = true;
  canAndroidBackClose = false;
  engine::GameObject* wheel = spinner.get();
  // With no wheel to turn, the spin goes straight to its prize.
  if (wheel == nullptr) {
    ShowPrize(winner);
    return;
  }
  const SpinnerManager* manager = spinnerManager_.get();
  // The manager is not tested again: SelectWinner gives an index of 0 or more only when it found
  // one.
  const float target =
      SetWinAngle(static_cast<float>(manager->GetPrizes()[static_cast<std::size_t>(winner)].angle));
  // The target counts full turns on top of the slice's angle, hence the FastBeyond360 mode.
  engine::tweens::LocalRotate(wheel->transform(), {0.0f, 0.0f, target}, kSpinSeconds,
                              engine::RotateMode::FastBeyond360)
      .SetEase(spinnerCurve)
      .OnComplete(guard_.ForShowing(*this, [this, winner] { ShowPrize(winner); }));
}

int SpinnerPopup::SelectWinner() {
  const SpinnerManager* manager = spinnerManager_.get();
  if (manager == nullptr)
    return -1;
  const std::vector<SpinnerPrizeModel>& prizes = manager->GetPrizes();
  // PickSlice expects a value between 0 and the total of the same slices, so both calls must get
  // the same list.
  return PickSlice(prizes, runtime().random().Range(0.0f, TotalChance(prizes)));
}

float SpinnerPopup::SetWinAngle(float winnerAngle) {
  engine::Random& random = runtime().random();
  const int deviation = random.Range(-angleOffset, angleOffset);
  // The + 1 is there so that kMaxTurns itself can be drawn. A slice at 90 with deviation -4 and 12
  // turns stops at 86 + 4320 = 4406 degrees.
  const int turns = random.Range(kMinTurns, kMaxTurns + 1);
  return StopAngle(static_cast<int>(winnerAngle), deviation, turns);
}

void SpinnerPopup::ShowPrize(int winner) {
  const SpinnerManager* manager = spinnerManager_.get();
  PopupManager* popups = PopupManager::Instance();
  if (manager == nullptr || popups == nullptr)
    return;
  // The record goes along as popup data; SpinnerPrizePopup finds it by its type, so it must be
  // passed as a SpinnerPrizeModel.
  popups->Show(std::string(Name(PopupId::spinnerPrize)),
               {manager->GetPrizes()[static_cast<std::size_t>(winner)]});
}

}  // namespace loftwing::game
