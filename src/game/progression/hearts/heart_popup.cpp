/*
 * Shows whether there is room for another heart and trades a rewarded advert for one. OnShowing
 * finds the heart manager, connects the button and opens the press guard, then HeartControl draws
 * the state from the real count. A press goes through GetClicked to the advert, and the reward
 * callback ends in OnGranted, which adds the heart and redraws. The guard is reopened by each
 * callback handed to the advert call.
 */
#include "game/progression/hearts/heart_popup.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/framework/ui_animation/ui_animation.h"
#include "game/progression/hearts/heart_manager.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

// At once, through a colour tween of no length; the graphic keeps its own tint (the drawn button
// carries its look in its colours, where an untinted sprite would be white).
void SetAlpha(engine::Graphic& graphic, float alpha) {
  engine::Color to = graphic.color;
  to.a = alpha;
  UIAnimation& fade = UIAnimation::Color(graphic.gameObject(), to, 0.0f);
  fade.startOnFirstFrame = true;
  fade.Play();
}

}  // namespace

void HeartPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  if (!heartManager)
    heartManager = HeartManager::Instance();
  // OnShowing runs at each showing, so without this flag the listeners would pile up and one press
  // would run GetClicked several times.
  if (!wired_) {
    wired_ = true;
    if (engine::Button* button = buttonGet.get())
      button->onClick.AddListener([this] { GetClicked(); });
  }
  guard_.Open();
  HeartControl();
  StartRoutine(LogLayoutWhenShown(*this, {{"buttonGet", buttonGet}}));
}

void HeartPopup::HeartControl() {
  const HeartManager* hearts = heartManager.get();
  if (hearts == nullptr)
    return;
  const bool room = hearts->GetHeartCount() < hearts->GetTotalHeartCount();
  // With 3 of 5 hearts this reads "+1"; with 5 of 5 it reads "5" beside the badge.
  if (engine::Text* info = textHeartInfo.get())
    info->text = room ? "+1" : std::to_string(hearts->GetHeartCount());
  if (engine::GameObject* badge = containerMax.get())
    badge->SetActive(!room);
  SetButtonAlpha(room ? 1.0f : 0.5f, room);
}

void HeartPopup::SetButtonAlpha(float alpha, bool interactable) {
  // The advert icon, the get button's image (its edge and face) and its label.
  std::vector<engine::Graphic*> graphics = {buttonAds.get(), buttonText.get()};
  if (engine::Button* button = buttonGet.get()) {
    graphics.push_back(button->gameObject().GetComponent<engine::Graphic>());
    graphics.push_back(button->targetGraphic());
    button->SetInteractable(interactable);
  }
  // The button's own graphic and its target graphic can be the same object, and duplicates would
  // start two tweens on it. Empty references are sorted along with the rest and skipped below.
  std::sort(graphics.begin(), graphics.end());
  graphics.erase(std::unique(graphics.begin(), graphics.end()), graphics.end());
  for (engine::Graphic* graphic : graphics) {
    if (graphic != nullptr)
      SetAlpha(*graphic, alpha);
  }
}

void HeartPopup::GetClicked() {
  // The ads manager is checked first, so a press made without one does not use up the guard.
  if (!AdsManager::Exists() || !guard_.Accept())
    return;
  auto reopen = guard_.ForShowing(*this, [this] { guard_.Reopen(); });
  AdsManager::Instance()->ShowRewardedAd(kPlacement, reopen,
                                         guard_.ForShowing(*this,
                                                           [this] {
                                                             // Granting comes before reopening, so the count and
                                                             // button are up to date before another press can be
                                                             // accepted.
                                                             OnGranted();
                                                             guard_.Reopen();
                                                           }),
                                         reopen);
}

void HeartPopup::OnGranted() {
  HeartManager* hearts = heartManager.get();
  // Checked again because the heart timer may have filled the last place while the advert ran; the
  // reward then adds nothing.
  if (hearts == nullptr || hearts->GetHeartCount() >= hearts->GetTotalHeartCount())
    return;
  // The real count and the shown count are separate, so both move by one. HeartControl reads the
  // real count and has to come after.
  hearts->AddHeart(1);
  hearts->SetHeartCounter(1);
  HeartControl();
}

}  // namespace loftwing::game
