#pragma once
// The one place through which the game shows adverts. It applies the game's rules before a show
// (a switch per advert kind, and the persisted ads-removed flag that stops interstitials), reports
// each show attempt to analytics, allows one pending show per advert kind, and keeps the persisted
// running total of advert revenue, from which it reports a milestone every 0.1.
//
// Outcome of a show: refused up front -> onFail at once; accepted -> exactly one of onGranted or
// onClosed (rewarded) or onClosed (interstitial) when the advert ends, or onFail if it could not
// be displayed after all.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/services/ads/ad_records.h"

namespace loftwing::game {

class AdsNetworkHandler;

class AdsManager : public SingletonComponent<AdsManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* AdsRemovedKey = "Nolvane.AdsRemoved";
  static constexpr const char* kTotalRevenueKey = "UserTotalRevenue";
  static constexpr const char* kRevenueOffsetKey = "UserRevenueOffset";
  static constexpr float kMilestoneStep = 0.1f;
  static constexpr float kMilestoneQuietSeconds = 5.0f;

  // Set on the scene object.
  engine::Ref<AdsNetworkHandler> _networkHandler;
  bool _rewardedAdsEnabled = true;
  bool _interstitialsEnabled = true;

  engine::UiEvent<bool> OnRewardedAdAvailabilityChanged;
  engine::UiEvent<bool> OnInterstitialAdAvailabilityChanged;
  engine::UiEvent<> OnAdsRemovedStatusChanged;
  engine::UiEvent<const ImpressionData&> OnAdRevenuePaid;

  void Awake() override;

  void DoInitializeAds();
  void ShowRewardedAd(const std::string& adPlacementName, Callback onClosed, Callback onGranted,
                      const Callback& onFail);
  bool IsRewardedAdReady() const;
  void ShowInterstitialAd(const std::string& adPlacementName, Callback onClosed,
                          const Callback& onFail);
  bool IsInterstitialAdReady() const;
  void SetAdsRemoved(bool removed);
  void UpdateTheConsent();

  bool RewardedAdsEnabled() const { return _rewardedAdsEnabled; }
  bool InterstitialsEnabled() const { return _interstitialsEnabled; }
  bool AreAdsRemoved() const { return areAdsRemoved_; }
  double UserTotalRevenue() const { return userTotalRevenue_; }
  float UserRevenueOffset() const { return userRevenueOffset_; }
  bool rewardedShowPending() const { return rewardedShowPending_; }
  bool interstitialShowPending() const { return interstitialShowPending_; }

 private:
  void LoadRevenue();
  // The outcome, wrapped so that it also ends the pending show of its kind.
  Callback EndsShow(bool AdsManager::*pending, Callback outcome);
  void HandleAdRevenuePaid(const ImpressionData& record);
  void SendMilestone();
  engine::Routine ClearRevenueThrottle();

  bool initialized_ = false;  // false for a duplicate instance, which does nothing
  bool areAdsRemoved_ = false;
  double userTotalRevenue_ = 0.0;
  float userRevenueOffset_ = kMilestoneStep;
  bool revenueRecentlyUpdated = false;
  bool rewardedShowPending_ = false;
  bool interstitialShowPending_ = false;
  // The network handler's events, heard from the first initialisation on.
  std::vector<engine::UiConnection> handlerEvents_;
};

}  // namespace loftwing::game
