/*
 * Each tester wires its button once in Start, taking the first pressable state from the ads
 * manager and later ones from its availability event. A press asks the manager to show an advert
 * for the tester's placement and hands over callbacks that log the outcome. Only the rewarded
 * tester's callbacks change anything: a grant adds to its own tally and to the coin account.
 */
#include "game/services/ads/ad_testers.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/framework/sound/sound_manager.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/reward_outcome_lines.h"
#include "game/services/coin_account.h"

namespace loftwing::game {
namespace {

// Coins per granted advert, fixed here whatever reward the ad service names.
constexpr int kTestReward = 100;

// Looked up anew at each use instead of being stored, so a manager that is absent or already gone
// shows up as nullptr.
AdsManager* Ads() {
  return AdsManager::Exists() ? AdsManager::Instance() : nullptr;
}

// Presses of the tester's button call `pressed`; it is pressable while `ready`. False, with the
// error line, when the scene gave the tester no button.
bool WireButton(const engine::Ref<engine::Button>& button, const char* missing,
                std::function<void()> pressed, bool ready, engine::UiConnection& click) {
  engine::Button* shown = button.get();
  if (shown == nullptr) {
    engine::Log::Error(missing);
    return false;
  }
  click = shown->onClick.Connect(std::move(pressed));
  shown->SetInteractable(ready);
  return true;
}

void ShowAvailability(const std::string& line, const engine::Ref<engine::Button>& button,
                      bool ready) {
  engine::Log::Info(line + (ready ? "True" : "False"));
  // The button is resolved again on each change, and one that no longer resolves is skipped.
  if (engine::Button* shown = button.get())
    shown->SetInteractable(ready);
}

}  // namespace

void AdRewardTester::Start() {
  // Without a manager the button is still wired but stays unpressable, and no availability event
  // will enable it later.
  AdsManager* ads = Ads();
  if (!WireButton(
          _showRewardAdButton,
          "[AdRewardTester] The 'Show Reward Ad Button' is not assigned in the Inspector!",
          [this] { OnPressed(); }, ads != nullptr && ads->IsRewardedAdReady(), click_))
    return;
  if (ads != nullptr) {
    availability_ =
        ads->OnRewardedAdAvailabilityChanged.Connect([this](bool ready) { Refresh(ready); });
  }
}

void AdRewardTester::Refresh(bool ready) {
  ShowAvailability("[AdRewardTester] Ad availability changed. Ready: ", _showRewardAdButton, ready);
}

void AdRewardTester::OnPressed() {
  AdsManager* ads = Ads();
  if (ads == nullptr)
    return;
  engine::Log::Info("[AdRewardTester] Show Ad button clicked for placement: " + _adPlacementName +
                    ".");
  // The advert can outlast this component, so the callback holds a Ref instead of `this`. If the
  // tester is gone by the time of the grant, nothing is paid.
  engine::Ref<AdRewardTester> self(this);
  ads->ShowRewardedAd(
      _adPlacementName, reward_outcome::LogClosed,
      [self] {
        AdRewardTester* tester = self.get();
        if (tester == nullptr)
          return;
        // A tally of this tester's grants only, starting at 0: after two it reads 200, whatever
        // the real balance is.
        tester->_playerCoins += kTestReward;
        if (SoundManager* sound = SoundManager::Instance())
          sound->Play("level_completed");
        // An empty source: a test grant is no spend and reports nothing to analytics.
        AddToCoinAccount(kTestReward, "");
        engine::Log::Info(
            "[AdRewardTester] SUCCESS: Player was granted the reward. They now have " +
            std::to_string(tester->_playerCoins) + " coins.");
      },
      reward_outcome::LogFailed);
}

void AdInterstitialTester::Start() {
  AdsManager* ads = Ads();
  if (!WireButton(
          _showInterstitialAdButton,
          "[AdInterstitialTester] The 'Show Interstitial Ad Button' is not assigned in the "
          "Inspector!",
          [this] { OnPressed(); }, ads != nullptr && ads->IsInterstitialAdReady(), click_))
    return;
  if (ads != nullptr) {
    availability_ =
        ads->OnInterstitialAdAvailabilityChanged.Connect([this](bool ready) { Refresh(ready); });
  }
}

void AdInterstitialTester::Refresh(bool ready) {
  ShowAvailability("[AdInterstitialTester] Interstitial Ad availability changed. Ready: ",
                   _showInterstitialAdButton, ready);
}

void AdInterstitialTester::OnPressed() {
  AdsManager* ads = Ads();
  if (ads == nullptr)
    return;
  engine::Log::Info(
      "[AdInterstitialTester] Show Ad button clicked for placement: " + _adPlacementName + ".");
  // These callbacks only log and capture nothing, so unlike the reward callback they need no Ref
  // to the tester.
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
