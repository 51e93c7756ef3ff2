#include "game/services/ads/ad_testers.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

constexpr int kTestReward = 100;

AdsManager* Ads() {
  return AdsManager::Exists() ? AdsManager::Instance() : nullptr;
}

}  // namespace

void AdRewardTester::Start() {
  engine::Button* button = _showRewardAdButton.get();
  if (button == nullptr) {
    engine::Log::Error(
        "[AdRewardTester] The 'Show Reward Ad Button' is not assigned in the Inspector!");
    return;
  }
  button->onClick.AddListener([this] { OnPressed(); });
  AdsManager* ads = Ads();
  button->SetInteractable(ads != nullptr && ads->IsRewardedAdReady());
  if (ads != nullptr) {
    availabilityListener_ =
        ads->OnRewardedAdAvailabilityChanged.AddListener([this](bool ready) { Refresh(ready); });
  }
}

void AdRewardTester::OnDestroy() {
  if (AdsManager* ads = Ads())
    ads->OnRewardedAdAvailabilityChanged.RemoveListener(availabilityListener_);
}

void AdRewardTester::Refresh(bool ready) {
  engine::Log::Info(std::string("[AdRewardTester] Ad availability changed. Ready: ") +
                    (ready ? "True" : "False"));
  if (engine::Button* button = _showRewardAdButton.get())
    button->SetInteractable(ready);
}

void AdRewardTester::OnPressed() {
  AdsManager* ads = Ads();
  if (ads == nullptr)
    return;
  engine::Log::Info("[AdRewardTester] Show Ad button clicked for placement: " + _adPlacementName +
                    ".");
  engine::Ref<AdRewardTester> self(this);
  ads->ShowRewardedAd(
      _adPlacementName,
      [] {
        engine::Log::Info(
            "[AdRewardTester] CLOSED: Player closed the ad without earning the reward.");
      },
      [self] {
        AdRewardTester* tester = self.get();
        if (tester == nullptr)
          return;
        tester->_playerCoins += kTestReward;
        if (SoundManager* sound = SoundManager::Instance())
          sound->Play("level_completed");
        engine::Log::Info(
            "[AdRewardTester] SUCCESS: Player was granted the reward. They now have " +
            std::to_string(tester->_playerCoins) + " coins.");
      },
      [] {
        engine::Log::Error(
            "[AdRewardTester] FAILED: Ad failed to show. Check logs for more details.");
      });
}

void AdInterstitialTester::Start() {
  engine::Button* button = _showInterstitialAdButton.get();
  if (button == nullptr) {
    engine::Log::Error(
        "[AdInterstitialTester] The 'Show Interstitial Ad Button' is not assigned in the "
        "Inspector!");
    return;
  }
  button->onClick.AddListener([this] { OnPressed(); });
  AdsManager* ads = Ads();
  button->SetInteractable(ads != nullptr && ads->IsInterstitialAdReady());
  if (ads != nullptr) {
    availabilityListener_ = ads->OnInterstitialAdAvailabilityChanged.AddListener(
        [this](bool ready) { Refresh(ready); });
  }
}

void AdInterstitialTester::OnDestroy() {
  if (AdsManager* ads = Ads())
    ads->OnInterstitialAdAvailabilityChanged.RemoveListener(availabilityListener_);
}

void AdInterstitialTester::Refresh(bool ready) {
  engine::Log::Info(
      std::string("[AdInterstitialTester] Interstitial Ad availability changed. Ready: ") +
      (ready ? "True" : "False"));
  if (engine::Button* button = _showInterstitialAdButton.get())
    button->SetInteractable(ready);
}

void AdInterstitialTester::OnPressed() {
  AdsManager* ads = Ads();
  if (ads == nullptr)
    return;
  engine::Log::Info(
      "[AdInterstitialTester] Show Ad button clicked for placement: " + _adPlacementName + ".");
  ads->ShowInterstitialAd(
      _adPlacementName,
      [] {
        engine::Log::Info("[AdInterstitialTester] CLOSED: Player closed the interstitial ad.");
      },
      [] {
        engine::Log::Error(
            "[AdInterstitialTester] FAILED: Interstitial ad failed to show. Check logs for more "
            "details.");
      });
}

}  // namespace loftwing::game
