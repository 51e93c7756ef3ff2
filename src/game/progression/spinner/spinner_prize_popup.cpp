/*
 * Shows the prize of a spin and pays it when the popup hides. OnShowing takes the record from the
 * popup data and clears `paid_`; the OK button only asks for the popup to hide, and the payment
 * sits in OnHiding, so it does not depend on that button. Pay sets `paid_` again, which limits a
 * showing to one payment. The wheel's popup is hidden after the payment.
 */
#include "game/progression/spinner/spinner_prize_popup.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/coins/coin_manager.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/progression/spinner/spinner_prize.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "SpinnerPrizePopup";

}  // namespace

void SpinnerPrizePopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  if (!wired_) {
    wired_ = true;
    if (engine::Button* ok = buttonOK.get())
      click_ = ok->onClick.Connect([this] { OKClicked(); });
  }
  // Only a SpinnerPrizeModel in the data clears this, so a showing without one pays nothing
  // although `winnerPrize` may still hold the previous prize.
  paid_ = true;
  for (const std::any& element : inData) {
    // The pointer form of any_cast gives null for an element of another type instead of throwing,
    // so other data is passed over.
    if (const auto* prize = std::any_cast<SpinnerPrizeModel>(&element)) {
      winnerPrize = *prize;
      paid_ = false;
    }
  }
  if (paid_)
    Logger::LogWarning(kTag, "Shown without a prize: nothing to pay");
  SetPopup();
  guard_.Open();
  if (engine::Button* ok = buttonOK.get())
    ok->SetInteractable(true);
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonOK", buttonOK}}));
}

void SpinnerPrizePopup::SetPopup() {
  if (SpinnerPrize* view = prizeView.get())
    view->SetPrize(winnerPrize);
}

void SpinnerPrizePopup::Update() {
  if (engine::GameObject* glow = prizeBG.get()) {
    glm::vec3 angles = glow->transform().localEulerAngles();
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second the glow moves about 1.17 degrees a frame.
    angles.z += kGlowDegreesPerSecond * runtime().time().deltaTime();
    glow->transform().SetLocalEulerAngles(angles);
  }
}

void SpinnerPrizePopup::OKClicked() {
  if (!guard_.Accept())
    return;
  if (engine::Button* ok = buttonOK.get())
    ok->SetInteractable(false);
  Hide(false);
}

void SpinnerPrizePopup::OnHiding() {
  Pay();
  Popup::OnHiding();
  if (PopupManager* popups = PopupManager::Instance())
    popups->Hide(std::string(Name(PopupId::spinner)), false);
}

void SpinnerPrizePopup::Pay() {
  // The flag is read and set in one step before any manager is called, so a repeated call finds it
  // already true.
  if (std::exchange(paid_, true))
    return;
  const int count = winnerPrize.count;
  if (winnerPrize.pType == SpinnerPrizeModel::PrizeType::heart) {
    if (HeartManager* hearts = HeartManager::Instance()) {
      hearts->AddHeart(count);
      hearts->SetHeartCounter(count);
    }
    // Hearts leave here, which keeps MONEY_PURCHASES an event for coin prizes alone.
    return;
  }
  if (CoinManager* coins = CoinManager::Instance())
    coins->CoinAdd(count, kCoinReason);
  EventManager::TriggerEvent(Events::MONEY_PURCHASES, EventParam({.paramInt = count}));
}

}  // namespace loftwing::game
