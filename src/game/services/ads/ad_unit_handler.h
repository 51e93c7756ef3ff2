#pragma once
// One advert object of the mediation service for one ad unit: keeps it loaded, reports its
// availability, turns its events into the handler's, and passes on the paid impressions of its
// own unit (every unit listens to the service-wide impression event and keeps only its own, so
// each impression is counted once).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/services/ads/ad_records.h"

namespace loftwing::game {

class MediationAd;
class MediationSdk;

class AdUnitHandler {
 public:
  AdUnitHandler(std::string adUnitId, const char* tag, MediationSdk& sdk,
                std::unique_ptr<MediationAd> ad);
  virtual ~AdUnitHandler();
  AdUnitHandler(const AdUnitHandler&) = delete;
  AdUnitHandler& operator=(const AdUnitHandler&) = delete;

  const std::string& AdUnitId() const { return adUnitId_; }

  engine::UiEvent<bool> OnAdAvailabilityChanged;
  engine::UiEvent<const ImpressionData&> OnAdRevenuePaid;

  void LoadAd();
  bool IsAdReady() const;
  // False, with a warning, when no advert is ready: then nothing is shown and no event follows.
  bool ShowAd();

 protected:
  // The advert kind's own events.
  virtual void RaiseClosed() = 0;
  virtual void RaiseFailedToLoad() = 0;
  virtual void RaiseFailedToShow() = 0;

  MediationAd& ad() { return *ad_; }
  // "[RewardedAdUnitHandler] ": the class tag every line of a unit handler starts with.
  const std::string& prefix() const { return prefix_; }

 private:
  void OnAdLoaded(const AdInfo& info);
  void OnAdLoadFailed(const AdError& error);
  void OnAdDisplayed(const AdInfo& info);
  void OnAdDisplayFailed(const AdError& error, const AdInfo& info);
  void OnAdClosed(const AdInfo& info);
  void HandleImpressionDataReady(const ImpressionData& record);

  std::string adUnitId_;
  std::string prefix_;
  MediationSdk& sdk_;
  std::unique_ptr<MediationAd> ad_;
  engine::UiConnection impressions_;
};

class RewardedAdUnitHandler final : public AdUnitHandler {
 public:
  RewardedAdUnitHandler(const std::string& adUnitId, MediationSdk& sdk);

  engine::UiEvent<> OnRewardAdClosed;
  engine::UiEvent<> OnRewardAdGranted;
  engine::UiEvent<> OnRewardAdFailedToLoad;
  engine::UiEvent<> OnRewardAdFailedToShow;

 protected:
  void RaiseClosed() override { OnRewardAdClosed.Invoke(); }
  void RaiseFailedToLoad() override { OnRewardAdFailedToLoad.Invoke(); }
  void RaiseFailedToShow() override { OnRewardAdFailedToShow.Invoke(); }

 private:
  void OnAdRewarded(const AdInfo& info, const AdReward& reward);
};

class InterstitialAdUnitHandler final : public AdUnitHandler {
 public:
  InterstitialAdUnitHandler(const std::string& adUnitId, MediationSdk& sdk);

  engine::UiEvent<> OnInterstitialAdClosed;
  engine::UiEvent<> OnInterstitialAdFailedToLoad;
  engine::UiEvent<> OnInterstitialAdFailedToShow;

 protected:
  void RaiseClosed() override { OnInterstitialAdClosed.Invoke(); }
  void RaiseFailedToLoad() override { OnInterstitialAdFailedToLoad.Invoke(); }
  void RaiseFailedToShow() override { OnInterstitialAdFailedToShow.Invoke(); }
};

}  // namespace loftwing::game
