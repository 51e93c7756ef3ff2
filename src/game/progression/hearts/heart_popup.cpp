/*
 * Every showing redraws the popup from the manager's current count and opens the press guard; the
 * click listener is added on the first showing only, so presses do not stack. An accepted press
 * goes to a rewarded advert, whose reward callback grants the heart and then reopens the guard.
 * The advert's other two callbacks just reopen it, so the button works again with no heart given.
 */
#include "game/progression/hearts/heart_popup.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

void SetAlpha(engine::Graphic& graphic, float alpha) {
  graphic.color.a = alpha;
}

}  // namespace

void HeartPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  if (!heartManager)
    heartManager = HeartManager::Instance();
  if (!wired_) {
    wired_ = true;
    if (engine::Button* button = buttonGet.get())
      button->onClick.AddListener([this] { GetClicked(); });
  }
  guard_.Open();
  HeartControl();
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonGet", buttonGet}}));
}

// With 4 hearts of 5 the text is "+1" and the button is bright; at 5 of 5 the text is "5", the
// badge shows and alpha drops to 0.5. Without a manager the widgets stay as they are.
void HeartPopup::HeartControl() {
  const HeartManager* hearts = heartManager.get();
  if (hearts == nullptr)
    return;
  const bool room = hearts->GetHeartCount() < hearts->GetTotalHeartCount();
  if (engine::Text* info = textHeartInfo.get())
    info->text = room ? "+1" : std::to_string(hearts->GetHeartCount());
  if (engine::GameObject* badge = containerMax.get())
    badge->SetActive(!room);
  SetButtonAlpha(room ? 1.0f : 0.5f, room);
}

void HeartPopup::SetButtonAlpha(float alpha, bool interactable) {
  if (engine::Graphic* ads = buttonAds.get())
    SetAlpha(*ads, alpha);
  if (engine::Button* button = buttonGet.get()) {
    std::vector<engine::Graphic*> graphics;
    button->gameObject().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* graphic : graphics) {
      if (graphic != buttonAds.get())
        SetAlpha(*graphic, alpha);
    }
    button->SetInteractable(interactable);
  }
  if (engine::Text* label = buttonText.get())
    SetAlpha(*label, alpha);
}

void HeartPopup::GetClicked() {
  // The manager is tested first, so a press that cannot lead to an advert does not use up the
  // guard.
  if (!AdsManager::Exists() || !guard_.Accept())
    return;
  auto reopen = guard_.ForShowing(*this, [this] { guard_.Reopen(); });
  AdsManager::Instance()->ShowRewardedAd(kPlacement, reopen,
                                         guard_.ForShowing(*this,
                                                           [this] {
                                                             OnGranted();
                                                             guard_.Reopen();
                                                           }),
                                         reopen);
}

void HeartPopup::OnGranted() {
  HeartManager* hearts = heartManager.get();
  // Tested again, since the timer may have refilled the last heart while the advert ran.
  if (hearts == nullptr || hearts->GetHeartCount() >= hearts->GetTotalHeartCount())
    return;
  // AddHeart changes the real count and SetHeartCounter the shown one; leaving out either would
  // make them disagree.
  hearts->AddHeart(1);
  hearts->SetHeartCounter(1);
  HeartControl();
}

}  // namespace loftwing::game
