/*
 * On start, hides the popup button and its plus sign unless an ads manager exists and has rewarded
 * adverts enabled; an unset reference is skipped.
 */
#include "game/ui/top_bar/heart_container.h"

#include "engine/core/game_object.h"
#include "game/services/ads/ads_manager.h"
#include "game/ui/top_bar/button_popup.h"

namespace loftwing::game {

void HeartContainer::Start() {
  if (AdsManager::Exists() && AdsManager::Instance()->RewardedAdsEnabled())
    return;
  if (ButtonPopup* button = btnHeartPopup.get())
    button->gameObject().SetActive(false);
  if (engine::GameObject* plus = iconPlus.get())
    plus->SetActive(false);
}

}  // namespace loftwing::game
