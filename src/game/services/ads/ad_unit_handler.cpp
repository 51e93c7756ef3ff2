/*
 * The handler subscribes to its advert's events on construction and turns them into availability
 * changes and the kind-specific Raise calls. After the first LoadAd the cycle feeds itself: a
 * close or a failed display withdraws availability, tells the listeners and loads the next advert.
 * A failed load ends the cycle until someone calls LoadAd again.
 */
#include "game/services/ads/ad_unit_handler.h"

#include "engine/core/log.h"
#include "engine/data/number_format.h"
#include "game/services/ads/mediation_sdk.h"

namespace loftwing::game {

AdUnitHandler::AdUnitHandler(std::string adUnitId, const char* tag, MediationSdk& sdk,
                             std::unique_ptr<MediationAd> ad)
    : adUnitId_(std::move(adUnitId)), sdk_(sdk), ad_(std::move(ad)) {
  prefix_.append("[").append(tag).append("] ");
  // No load is started in this constructor: the events lead to the pure virtual Raise methods,
  // which need the derived object to be complete. The listeners capture `this`, which the deleted
  // copy operations keep at one address.
  ad_->OnAdLoaded.AddListener([this](const AdInfo& info) { OnAdLoaded(info); });
  ad_->OnAdLoadFailed.AddListener([this](const AdError& error) { OnAdLoadFailed(error); });
  ad_->OnAdDisplayed.AddListener([this](const AdInfo& info) { OnAdDisplayed(info); });
  ad_->OnAdDisplayFailed.AddListener(
      [this](const AdError& error, const AdInfo& info) { OnAdDisplayFailed(error, info); });
  ad_->OnAdClosed.AddListener([this](const AdInfo& info) { OnAdClosed(info); });
  impressions_ = sdk_.OnImpressionDataReady.Connect(
      [this](const ImpressionData& record) { HandleImpressionDataReady(record); });
}

// Defined here because the header only forward-declares MediationAd, and unique_ptr needs the full
// type to delete it.
AdUnitHandler::~AdUnitHandler() = default;

void AdUnitHandler::LoadAd() {
  engine::Log::Info(prefix_ + "Loading ad for unit: " + adUnitId_);
  ad_->LoadAd();
}

bool AdUnitHandler::IsAdReady() const {
  return ad_->IsAdReady();
}

bool AdUnitHandler::ShowAd() {
  if (!IsAdReady()) {
    engine::Log::Warning(prefix_ + "Ad is not ready for unit: " + adUnitId_);
    return false;
  }
  engine::Log::Info(prefix_ + "Showing ad for unit: " + adUnitId_);
  ad_->ShowAd();
  // True means the advert was asked to show; a display that fails afterwards is reported through
  // OnAdDisplayFailed.
  return true;
}

void AdUnitHandler::OnAdLoaded(const AdInfo& info) {
  engine::Log::Info(prefix_ + "Ad loaded for unit: " + info.adUnitId);
  OnAdAvailabilityChanged.Invoke(true);
}

void AdUnitHandler::OnAdLoadFailed(const AdError& error) {
  engine::Log::Error(prefix_ + "Ad failed to load. Error: " + error.message);
  OnAdAvailabilityChanged.Invoke(false);
  RaiseFailedToLoad();
}

void AdUnitHandler::OnAdDisplayed(const AdInfo& /*info*/) {}

void AdUnitHandler::OnAdDisplayFailed(const AdError& error, const AdInfo& /*info*/) {
  engine::Log::Error(prefix_ + "Ad failed to display. Error: " + error.message);
  OnAdAvailabilityChanged.Invoke(false);
  RaiseFailedToShow();
  LoadAd();
}

void AdUnitHandler::OnAdClosed(const AdInfo& /*info*/) {
  engine::Log::Info(prefix_ + "Ad closed. Pre-loading next ad.");
  // Loading comes last, so that a new advert's "available" cannot be overtaken by this
  // "unavailable".
  OnAdAvailabilityChanged.Invoke(false);
  RaiseClosed();
  LoadAd();
}

void AdUnitHandler::HandleImpressionDataReady(const ImpressionData& record) {
  // A record for another unit is left to that unit's handler, and one without revenue is dropped.
  if (record.mediationAdUnitId != adUnitId_ || !record.revenue)
    return;
  engine::Log::Info(prefix_ + "Revenue of " + engine::FormatDouble(*record.revenue) +
                    " paid for ad unit: " + record.mediationAdUnitId);
  OnAdRevenuePaid.Invoke(record);
}

RewardedAdUnitHandler::RewardedAdUnitHandler(const std::string& adUnitId, MediationSdk& sdk)
    : AdUnitHandler(adUnitId, "RewardedAdUnitHandler", sdk, sdk.CreateRewardedAd(adUnitId)) {
  // Only the rewarded kind listens for rewards, so this is added once the base has taken ownership
  // of the advert.
  ad().OnAdRewarded.AddListener(
      [this](const AdInfo& info, const AdReward& reward) { OnAdRewarded(info, reward); });
}

void RewardedAdUnitHandler::OnAdRewarded(const AdInfo& /*info*/, const AdReward& reward) {
  engine::Log::Info(prefix() + "Ad rewarded! Granting " + std::to_string(reward.amount) + " " +
                    reward.name + ".");
  // The reward's name and amount are only logged; listeners decide what to grant.
  OnRewardAdGranted.Invoke();
}

InterstitialAdUnitHandler::InterstitialAdUnitHandler(const std::string& adUnitId, MediationSdk& sdk)
    : AdUnitHandler(adUnitId, "InterstitialAdUnitHandler", sdk,
                    sdk.CreateInterstitialAd(adUnitId)) {}

}  // namespace loftwing::game
