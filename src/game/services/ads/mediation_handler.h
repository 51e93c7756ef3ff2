#pragma once
// The advert network handler over the ad mediation service: initialises it once with the app key
// and the player's consent, creates one unit handler per advert kind (once, however often
// initialisation is asked for), keeps each kind loaded (a failed load is retried after a wait that
// doubles up to a cap), and turns each show into exactly one outcome callback.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "game/services/ads/ad_unit_handler.h"
#include "game/services/ads/ads_config.h"
#include "game/services/ads/ads_network_handler.h"

namespace loftwing::game {

class MediationSdk;

class MediationHandler : public AdsNetworkHandler {
 public:
  // Set on the scene object (from config/ads): the app key and the ad units of each platform.
  std::optional<MediationSettings> _mediationSettings;
  std::optional<AdUnitConfig> _androidAdUnits;
  std::optional<AdUnitConfig> _iosAdUnits;
  AdReloadBackoff reloadBackoff;
  // Set on the scene object: the mediation service (the local advert network on the desktop).
  std::unique_ptr<MediationSdk> sdk;

  MediationHandler();
  ~MediationHandler() override;

  void DoInitialize() override;
  void ShowRewardedAd(const std::string& adPlacementName, Callback onClosed, Callback onGranted,
                      Callback onFail) override;
  bool IsRewardedAdReady() const override;
  void ShowInterstitialAd(const std::string& adPlacementName, Callback onClosed,
                          Callback onFail) override;
  bool IsInterstitialAdReady() const override;
  void UpdateTheConsent() override;
  // Opens the advert service's own test screen.
  void LaunchTestSuite();

  void OnDestroy() override;

 private:
  struct ShowContext;
  struct Reload {
    float nextDelay = 0.0f;
    engine::RoutineHandle pending;
  };

  void HandleSdkInitializationCompleted();
  void CreateAdUnitHandlers();
  // Forwards the unit's availability and revenue, reloads it after failed loads, and loads it.
  void Connect(AdUnitHandler& unit, void (MediationHandler::*notify)(bool),
               engine::UiEvent<>& failedToLoad, Reload& reload);
  void ScheduleReload(AdUnitHandler& handler, Reload& reload);
  engine::Routine ReloadAfter(float seconds, AdUnitHandler* handler);
  // Ends a show: drops its subscriptions, then calls the one outcome.
  static void Finish(const std::shared_ptr<ShowContext>& context, const Callback& outcome);

  bool _isInitializing = false;
  bool initializationSubscribed_ = false;
  engine::UiConnection initialization_;
  const AdUnitConfig* _activeAdUnitConfig = nullptr;
  std::unique_ptr<RewardedAdUnitHandler> _rewardedAdHandler;
  std::unique_ptr<InterstitialAdUnitHandler> _interstitialAdHandler;
  Reload rewardedReload_;
  Reload interstitialReload_;
};

}  // namespace loftwing::game
