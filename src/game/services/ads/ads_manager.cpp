/*
 * Gates advert shows, keeps the ads-removed flag and the revenue total, and leaves the display to
 * a network handler. Awake claims the singleton and reads the preferences; DoInitializeAds, which
 * does nothing before that, then forwards the handler's events and starts it. A show passes a
 * chain of refusals, raises the pending flag of its kind and hands over callbacks built by
 * EndsShow, which lower the flag when the outcome arrives. Paid impressions come back through
 * HandleAdRevenuePaid, which adds them up, reports milestones and saves.
 */
#include "game/services/ads/ads_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/data/number_format.h"
#include "engine/data/preferences.h"
#include "game/services/ads/ads_network_handler.h"
#include "game/services/analytics_manager.h"
#include "game/services/level_number.h"

namespace loftwing::game {
namespace {

constexpr const char* kHandlerMissing = "[AdsManager] Network handler is not assigned.";
constexpr const char* kHandlerUnset =
    "[AdsManager] The '_networkHandler' is not assigned in the Inspector! Please assign a valid ad "
    "network handler.";

// Revenue that cannot be real money: NaN, infinite or negative.
bool IsUsableRevenue(double revenue) {
  // Zero passes. NaN has to stay out, since adding it once would make every later sum NaN too.
  return std::isfinite(revenue) && revenue >= 0.0;
}

void Call(const AdsManager::Callback& callback) {
  if (callback)
    callback();
}

}  // namespace

void AdsManager::Awake() {
  // A second facade stays inert: it must not load, subscribe or initialise anything.
  if (!SetInstance())
    return;
  initialized_ = true;
  engine::Preferences& preferences = runtime().preferences();
  // Only a stored 1 counts as removed; a missing key reads as 0 and leaves interstitials on.
  areAdsRemoved_ = preferences.GetInt(AdsRemovedKey, 0) == 1;
  engine::Log::Info(std::string("[AdsManager] Ads Removed status loaded: ") +
                    (areAdsRemoved_ ? "True" : "False"));
  LoadRevenue();
}

// The two values are checked separately, so one damaged entry falls back to its default while the
// other is kept. A missing key is no error: the field keeps its initial value without a warning.
void AdsManager::LoadRevenue() {
  const engine::Preferences& preferences = runtime().preferences();
  if (preferences.HasKey(kTotalRevenueKey)) {
    const std::string text = preferences.GetString(kTotalRevenueKey);
    const std::optional<double> total = engine::ParseDouble(text);
    if (total && IsUsableRevenue(*total)) {
      userTotalRevenue_ = *total;
    } else {
      engine::Log::Warning("[AdsManager] Stored revenue \"" + text +
                           "\" is unusable; starting from 0");
    }
  }
  if (preferences.HasKey(kRevenueOffsetKey)) {
    const std::string text = preferences.GetString(kRevenueOffsetKey);
    const std::optional<float> offset = engine::ParseFloat(text);
    // Zero is refused here although the total accepts it: with a milestone of 0 the next
    // impression, even one worth nothing, would report over_0.000.
    if (offset && std::isfinite(*offset) && *offset > 0.0f) {
      userRevenueOffset_ = *offset;
    } else {
      engine::Log::Warning("[AdsManager] Stored revenue milestone \"" + text +
                           "\" is unusable; starting from 0.1");
    }
  }
}

void AdsManager::DoInitializeAds() {
  if (!initialized_)
    return;
  AdsNetworkHandler* handler = _networkHandler.get();
  if (handler == nullptr) {
    engine::Log::Error(kHandlerUnset);
    return;
  }
  // A filled list means the subscriptions exist, so a repeated call does not forward each event
  // twice. DoInitialize still runs on such a call, which lets a failed start be tried again.
  if (handlerEvents_.empty()) {
    handlerEvents_.push_back(handler->OnRewardedAdAvailabilityChanged.Connect(
        [this](bool available) { OnRewardedAdAvailabilityChanged.Invoke(available); }));
    handlerEvents_.push_back(handler->OnInterstitialAdAvailabilityChanged.Connect(
        [this](bool available) { OnInterstitialAdAvailabilityChanged.Invoke(available); }));
    handlerEvents_.push_back(handler->OnAdRevenuePaid.Connect(
        [this](const ImpressionData& record) { HandleAdRevenuePaid(record); }));
  }
  handler->DoInitialize();
}

// Each refusal logs its reason and falls through to the single onFail call at the end. Only the
// accepted branch returns early, because from then on the handler owes the outcome.
void AdsManager::ShowRewardedAd(const std::string& adPlacementName, Callback onClosed,
                                Callback onGranted, const Callback& onFail) {
  AdsNetworkHandler* handler = _networkHandler.get();
  if (!_rewardedAdsEnabled) {
    engine::Log::Info(
        "[AdsManager] Rewarded ads are disabled by the Inspector toggle. Skipping ad show.");
  } else if (handler == nullptr) {
    engine::Log::Error(kHandlerMissing);
  } else if (rewardedShowPending_) {
    engine::Log::Warning("[AdsManager] A rewarded ad is already showing; refusing placement: " +
                         adPlacementName + ".");
  } else if (handler->IsRewardedAdReady()) {
    const int level = CurrentLevelNumber();
    // Sent before the show, so the event also counts accepted attempts that then fail to display.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
      analytics->SendEvent("ad_rewarded", {{"level_name", AnalyticsManager::LevelName(level)},
                                           {"level_number", std::int64_t{level}},
                                           {"name", adPlacementName}});
    }
    // Raised before the call because the handler may report a failure from inside it. Raised
    // afterwards, the flag would undo that reset and block later rewarded shows.
    rewardedShowPending_ = true;
    handler->ShowRewardedAd(adPlacementName,
                            EndsShow(&AdsManager::rewardedShowPending_, std::move(onClosed)),
                            EndsShow(&AdsManager::rewardedShowPending_, std::move(onGranted)),
                            EndsShow(&AdsManager::rewardedShowPending_, onFail));
    return;
  } else {
    engine::Log::Warning("[AdsManager] Rewarded ad is not ready for placement: " + adPlacementName +
                         ".");
  }
  Call(onFail);
}

// The member pointer selects which pending flag to lower, so both advert kinds share this code.
// The callback holds a Ref and not `this`, since an advert may end after this component is gone;
// the caller's outcome still runs then, and only the flag write is skipped.
AdsManager::Callback AdsManager::EndsShow(bool AdsManager::*pending, Callback outcome) {
  engine::Ref<AdsManager> self(this);
  return [self, pending, outcome = std::move(outcome)] {
    // The flag goes down before the outcome runs, so a callback may ask for the next advert
    // without being refused as still pending.
    if (AdsManager* ads = self.get())
      ads->*pending = false;
    Call(outcome);
  };
}

bool AdsManager::IsRewardedAdReady() const {
  const AdsNetworkHandler* handler = _networkHandler.get();
  return _rewardedAdsEnabled && handler != nullptr && handler->IsRewardedAdReady();
}

// The ads-removed flag is tested before the handler, so a player without adverts gets an info line
// and not an error when no handler is set.
void AdsManager::ShowInterstitialAd(const std::string& adPlacementName, Callback onClosed,
                                    const Callback& onFail) {
  AdsNetworkHandler* handler = _networkHandler.get();
  if (!_interstitialsEnabled) {
    engine::Log::Info(
        "[AdsManager] Interstitial ads are disabled by the Inspector toggle. Skipping ad show.");
  } else if (areAdsRemoved_) {
    engine::Log::Info("[AdsManager] Interstitial ads are removed. Skipping ad show.");
  } else if (handler == nullptr) {
    engine::Log::Error(kHandlerMissing);
  } else if (interstitialShowPending_) {
    engine::Log::Warning(
        "[AdsManager] An interstitial ad is already showing; refusing placement: " +
        adPlacementName + ".");
  } else if (handler->IsInterstitialAdReady()) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
      analytics->SendEvent("ad_interstitial", AnalyticsManager::Parameters{});
    interstitialShowPending_ = true;
    handler->ShowInterstitialAd(
        adPlacementName, EndsShow(&AdsManager::interstitialShowPending_, std::move(onClosed)),
        EndsShow(&AdsManager::interstitialShowPending_, onFail));
    return;
  } else {
    engine::Log::Warning(
        "[AdsManager] Interstitial ad is not ready for placement: " + adPlacementName + ".");
  }
  Call(onFail);
}

bool AdsManager::IsInterstitialAdReady() const {
  const AdsNetworkHandler* handler = _networkHandler.get();
  return _interstitialsEnabled && !areAdsRemoved_ && handler != nullptr &&
         handler->IsInterstitialAdReady();
}

void AdsManager::SetAdsRemoved(bool removed) {
  engine::Log::Info(std::string("[AdsManager] Setting Ads Removed status to: ") +
                    (removed ? "True" : "False"));
  // The field changes before the event goes out, so a listener that asks AreAdsRemoved sees the
  // new state. A failed save is only logged, and the new state still holds for this run.
  areAdsRemoved_ = removed;
  engine::Preferences& preferences = runtime().preferences();
  preferences.SetInt(AdsRemovedKey, removed ? 1 : 0);
  if (engine::Status saved = preferences.Save(); !saved)
    engine::Log::Error("[AdsManager] Could not store the preferences: " + saved.error());
  OnAdsRemovedStatusChanged.Invoke();
}

void AdsManager::UpdateTheConsent() {
  AdsNetworkHandler* handler = _networkHandler.get();
  if (handler == nullptr) {
    engine::Log::Error(kHandlerUnset);
    return;
  }
  handler->UpdateTheConsent();
}

void AdsManager::HandleAdRevenuePaid(const ImpressionData& record) {
  // Listeners get the record even when it has no usable amount; the checks below guard only the
  // running total.
  OnAdRevenuePaid.Invoke(record);
  if (!record.revenue)
    return;
  if (!IsUsableRevenue(*record.revenue)) {
    engine::Log::Warning("[AdsManager] Ignoring an impression revenue of " +
                         engine::FormatDouble(*record.revenue));
    return;
  }
  userTotalRevenue_ += *record.revenue;
  // Only the milestone report is throttled; the revenue itself always counts.
  if (!revenueRecentlyUpdated && userTotalRevenue_ >= static_cast<double>(userRevenueOffset_)) {
    // Must run before the step, as it reports the milestone just passed. From a total of 0.09, an
    // impression of 0.025 gives 0.115, which sends over_0.100 and moves the milestone to 0.2.
    SendMilestone();
    revenueRecentlyUpdated = true;
    // One step per report, however far the total has run ahead. At a total of 0.35 the milestone
    // moves from 0.1 to 0.2 only, and 0.2 waits for an impression after the quiet time.
    userRevenueOffset_ += kMilestoneStep;
    StartRoutine(ClearRevenueThrottle());
  }
  engine::Preferences& preferences = runtime().preferences();
  preferences.SetString(kTotalRevenueKey, engine::FormatDouble(userTotalRevenue_));
  preferences.SetString(kRevenueOffsetKey, engine::FormatFloat(userRevenueOffset_));
  if (engine::Status saved = preferences.Save(); !saved)
    engine::Log::Error("[AdsManager] Could not store the revenue: " + saved.error());
}

void AdsManager::SendMilestone() {
  const int level = CurrentLevelNumber();
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  if (analytics == nullptr)
    return;
  // Three decimals hide the rounding that repeated float steps build up, as in over_0.300.
  analytics->SendEvent(
      "ad_revenue",
      {{"level_name", AnalyticsManager::LevelName(level)},
       {"level_number", std::int64_t{level}},
       {"revenue", "over_" + engine::FormatFixed(static_cast<double>(userRevenueOffset_), 3)}});
}

// The flag lives in memory only, so a new run starts without a quiet time.
engine::Routine AdsManager::ClearRevenueThrottle() {
  co_await engine::WaitForSecondsRealtime(kMilestoneQuietSeconds);
  revenueRecentlyUpdated = false;
}

}  // namespace loftwing::game
