#pragma once
// The ad mediation service as the mediation handler uses it: initialised once with an app key and
// the consent flag, then one advert object per ad unit that loads, reports readiness and shows.
// Every event is raised on the main thread, and a rewarded advert reports its reward before its
// close. A phone build serves this with the mediation SDK; the desktop with the local advert
// network.

#include <memory>
#include <string>

#include "engine/ui/ui_event.h"
#include "game/services/ads/ad_records.h"

namespace loftwing::game {

class MediationAd {
 public:
  virtual ~MediationAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsAdReady() const = 0;
  virtual void ShowAd() = 0;

  engine::UiEvent<const AdInfo&> OnAdLoaded;
  engine::UiEvent<const AdError&> OnAdLoadFailed;
  engine::UiEvent<const AdInfo&> OnAdDisplayed;
  engine::UiEvent<const AdError&, const AdInfo&> OnAdDisplayFailed;
  engine::UiEvent<const AdInfo&, const AdReward&> OnAdRewarded;
  engine::UiEvent<const AdInfo&> OnAdClosed;
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void LaunchTestSuite() = 0;
  virtual std::unique_ptr<MediationAd> CreateRewardedAd(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<MediationAd> CreateInterstitialAd(const std::string& adUnitId) = 0;

  engine::UiEvent<> OnSdkInitializationCompleted;
  engine::UiEvent<const ImpressionData&> OnImpressionDataReady;
};

}  // namespace loftwing::game
