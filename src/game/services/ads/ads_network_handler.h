#pragma once
// The advert network behind the ads facade: it initialises the advert service, shows rewarded and
// interstitial adverts and reports their availability and paid impressions. An accepted show ends
// in exactly one outcome callback: onGranted or onClosed for a rewarded advert, onClosed for an
// interstitial, or onFail when it could not be shown after all.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"
#include "game/services/ads/ad_records.h"

namespace loftwing::game {

class AdsNetworkHandler : public engine::Component {
 public:
  using Callback = std::function<void()>;

  engine::UiEvent<bool> OnRewardedAdAvailabilityChanged;
  engine::UiEvent<bool> OnInterstitialAdAvailabilityChanged;
  engine::UiEvent<const ImpressionData&> OnAdRevenuePaid;

  virtual void DoInitialize() = 0;
  virtual void ShowRewardedAd(const std::string& adPlacementName, Callback onClosed,
                              Callback onGranted, Callback onFail) = 0;
  virtual bool IsRewardedAdReady() const = 0;
  virtual void ShowInterstitialAd(const std::string& adPlacementName, Callback onClosed,
                                  Callback onFail) = 0;
  virtual bool IsInterstitialAdReady() const = 0;
  // Hands the current consent to the advert service.
  virtual void UpdateTheConsent() = 0;

 protected:
  void NotifyRewardedAdAvailabilityChanged(bool available) {
    OnRewardedAdAvailabilityChanged.Invoke(available);
  }
  void NotifyInterstitialAdAvailabilityChanged(bool available) {
    OnInterstitialAdAvailabilityChanged.Invoke(available);
  }
  void NotifyAdRevenuePaid(const ImpressionData& record) { OnAdRevenuePaid.Invoke(record); }
};

}  // namespace loftwing::game
