#pragma once
// The desktop's ad mediation service: adverts of our own that load after a short delay and show as
// a full-screen test advert drawn by our UI (the "LocalTestAdvert" template). As a phone SDK does,
// it reports from another thread through the main-thread queue (in the browser build, which has
// no threads, from the main loop's timer through the same queue); a report whose host component
// has gone by then is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "game/services/ads/ads_config.h"
#include "game/services/ads/local/local_ad_behaviour.h"
#include "game/services/ads/mediation_sdk.h"

namespace loftwing::engine {
class Component;
}

namespace loftwing::game {

class LocalAdNetwork final : public MediationSdk {
 public:
  static constexpr const char* kAdvertTemplate = "LocalTestAdvert";

  // Delays run on `host`'s routines, and reports reach the main thread only while it lives.
  LocalAdNetwork(engine::Component& host, LocalAdNetworkSettings settings,
                 LocalAdBehaviour behaviour);

  void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void Init(const std::string& appKey) override;
  void LaunchTestSuite() override;
  std::unique_ptr<MediationAd> CreateRewardedAd(const std::string& adUnitId) override;
  std::unique_ptr<MediationAd> CreateInterstitialAd(const std::string& adUnitId) override;

  // The consent flag the service was initialised with; empty before Init.
  std::optional<bool> consentAtInit() const { return consentAtInit_; }
  bool hasUserConsent() const { return hasUserConsent_; }
  int testSuiteLaunches() const { return testSuiteLaunches_; }

  const LocalAdNetworkSettings& settings() const { return settings_; }
  LocalAdBehaviour behaviour() const { return behaviour_; }
  // Runs `report` on the main thread after `delaySeconds` of real time, handed over by a worker
  // thread as the service's own threads would.
  void Report(float delaySeconds, std::function<void()> report);
  engine::Component* host() const { return host_.get(); }

 private:
  engine::Ref<engine::Component> host_;
  LocalAdNetworkSettings settings_;
  LocalAdBehaviour behaviour_;
  bool hasUserConsent_ = false;
  std::optional<bool> consentAtInit_;
  bool initialized_ = false;
  int testSuiteLaunches_ = 0;
};

}  // namespace loftwing::game
