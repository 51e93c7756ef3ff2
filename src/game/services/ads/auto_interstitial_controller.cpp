/*
 * Decides when an interstitial is due and asks the ads facade to show it. Update counts a timer
 * down; at zero it calls TryShowAd itself (time-based) or marks the next level end as due
 * (level-based). TryShowAd registers the caller's callbacks, and StartTimebasedProcess performs
 * the show for both modes. HandleAdClosed or HandleAdFailed then answers the caller and sets the
 * timer again.
 */
#include "game/services/ads/auto_interstitial_controller.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/number_format.h"
#include "engine/data/preferences.h"
#include "game/services/ads/ads_manager.h"

namespace loftwing::game {
namespace {

void Call(const AutoInterstitialController::Callback& callback) {
  if (callback)
    callback();
}

AdsManager* Ads() {
  return AdsManager::Exists() ? AdsManager::Instance() : nullptr;
}

}  // namespace

void AutoInterstitialController::Start() {
  AdsManager* ads = Ads();
  if (ads != nullptr && ads->AreAdsRemoved()) {
    Disable();
    return;
  }
  if (ads != nullptr)
    adsRemoved_ = ads->OnAdsRemovedStatusChanged.Connect([this] { HandleAdsRemoved(); });
  _hasShownFirstAd = runtime().preferences().GetInt(FirstAdShownKey, 0) == 1;
  ResetTimer();
}

void AutoInterstitialController::Disable() {
  engine::Log::Info(
      "[AutoInterstitialController] Ads are already removed. Disabling automatic interstitials.");
  _isDisabled = true;
}

void AutoInterstitialController::ResetTimer() {
  timeRemaining_ = _hasShownFirstAd ? _standardInterval : _firstInterval;
  engine::Log::Info("[AutoInterstitialController] Timer reset to " +
                    engine::FormatFloat(timeRemaining_) + " seconds.");
}

void AutoInterstitialController::Update() {
  if (_isDisabled || _levelBasedInterstitialAdWillBeShown || timeRemaining_ <= 0.0f)
    return;
  // The first level-based advert depends on the level number, so the cool-down runs only once that
  // advert has been shown.
  if (_interstitialShowType == InterstitialShowTypes::LevelBased && !_hasShownFirstAd)
    return;
  // A timer at kHeld does not run out: taking a frame's time from the largest float rounds back to
  // the same value.
  timeRemaining_ -= runtime().time().deltaTime();
  if (timeRemaining_ > 0.0f)
    return;
  if (_interstitialShowType == InterstitialShowTypes::TimeBased) {
    TryShowAd(0, nullptr, nullptr);
  } else {
    _levelBasedInterstitialAdWillBeShown = true;
  }
}

void AutoInterstitialController::TryShowAd(int levelNumber, Callback onAdClosed,
                                           Callback onAdFailed) {
  AdsManager* ads = Ads();
  if (ads != nullptr && ads->AreAdsRemoved()) {
    Disable();
    Call(onAdClosed);
    return;
  }
  if (showPending_) {
    // The pending show keeps its callbacks; this caller hears at once.
    engine::Log::Warning(
        "[AutoInterstitialController] An interstitial is already showing. Refusing this request.");
    Call(onAdFailed);
    return;
  }
  engine::Log::Info(
      "[AutoInterstitialController] Timer expired. Checking for available ad for placement: " +
      _adPlacementName);
  // Registered only after the pending check, since a show in progress answers through these same
  // fields.
  registeredOnAdClosed = std::move(onAdClosed);
  registeredOnAdFailed = std::move(onAdFailed);
  if (ads != nullptr && ads->IsInterstitialAdReady()) {
    if (_interstitialShowType == InterstitialShowTypes::TimeBased) {
      StartTimebasedProcess();
    } else {
      StartLevelbasedProcess(levelNumber);
    }
    return;
  }
  engine::Log::Warning("[AutoInterstitialController] Ad not ready. Retrying in a few seconds.");
  timeRemaining_ = _retryInterval;
  Call(registeredOnAdFailed);
}

void AutoInterstitialController::StartLevelbasedProcess(int levelNumber) {
  // With _firstLevel at 5, level 4 is refused and level 5 shows the first advert. After that the
  // level number no longer matters, only the flag that Update sets when the cool-down ends.
  const bool due =
      _hasShownFirstAd ? _levelBasedInterstitialAdWillBeShown : levelNumber >= _firstLevel;
  if (due) {
    StartTimebasedProcess();
  } else {
    Call(registeredOnAdFailed);
  }
}

void AutoInterstitialController::StartTimebasedProcess() {
  _levelBasedInterstitialAdWillBeShown = false;
  timeRemaining_ = kHeld;
  AdsManager* ads = Ads();
  if (ads == nullptr) {
    HandleAdFailed();
    return;
  }
  // Set before the call, because AdsManager may refuse from inside it and HandleAdFailed must be
  // the last to write the flag.
  showPending_ = true;
  engine::Ref<AutoInterstitialController> self(this);
  ads->ShowInterstitialAd(
      _adPlacementName,
      [self] {
        if (AutoInterstitialController* controller = self.get())
          controller->HandleAdClosed();
      },
      [self] {
        if (AutoInterstitialController* controller = self.get())
          controller->HandleAdFailed();
      });
}

void AutoInterstitialController::HandleAdClosed() {
  showPending_ = false;
  engine::Log::Info("[AutoInterstitialController] Ad was shown and closed successfully.");
  // Must precede ResetTimer, which then picks the standard interval (60 by default) and not the
  // first one (120).
  _hasShownFirstAd = true;
  engine::Preferences& preferences = runtime().preferences();
  preferences.SetInt(FirstAdShownKey, 1);
  if (engine::Status saved = preferences.Save(); !saved)
    engine::Log::Error("[AutoInterstitialController] Could not store the preferences: " +
                       saved.error());
  Call(std::exchange(registeredOnAdClosed, nullptr));
  registeredOnAdFailed = nullptr;
  ResetTimer();
}

void AutoInterstitialController::HandleAdFailed() {
  showPending_ = false;
  engine::Log::Error("[AutoInterstitialController] Ad failed to show unexpectedly. Retrying.");
  timeRemaining_ = _retryInterval;
  registeredOnAdClosed = nullptr;
  // Runs last, with the flag and timer settled and the callback taken out of its field, so a
  // TryShowAd made from inside it can register its own callbacks.
  Call(std::exchange(registeredOnAdFailed, nullptr));
}

// A show already under way is not cut short: its outcome still arrives, and Update stays idle
// through _isDisabled even after HandleAdClosed resets the timer.
void AutoInterstitialController::HandleAdsRemoved() {
  engine::Log::Info("[AutoInterstitialController] Received 'Ads Removed' event. Disabling now.");
  _isDisabled = true;
  timeRemaining_ = kHeld;
}

}  // namespace loftwing::game
