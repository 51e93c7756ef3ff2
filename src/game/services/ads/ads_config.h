#pragma once
// The advert configuration of "config/ads": the mediation app key, the ad unit ids of each
// platform, the reload back-off and the local advert network's settings. Configuration, not code:
// a missing file leaves adverts unconfigured (and unavailable), never invented.

#include <optional>
#include <string>

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::game {

// The mediation ad unit ids of one platform.
struct AdUnitConfig {
  std::string RewardedAdUnitId;
  std::string InterstitialAdUnitId;
  std::string BannerAdUnitId;  // never used: the game shows no banner
};

struct MediationSettings {
  std::string AndroidAppKey;
};

// After a failed load a unit tries again, the wait doubling from the first delay up to the cap.
struct AdReloadBackoff {
  float firstDelaySeconds = 5.0f;
  float maxDelaySeconds = 240.0f;
};

struct LocalAdNetworkSettings {
  float initDelaySeconds = 0.5f;
  float loadDelaySeconds = 1.0f;
  float slowLoadDelaySeconds = 20.0f;
  float countdownSeconds = 5.0f;
  double rewardedRevenue = 0.025;
  double interstitialRevenue = 0.012;
  std::string rewardName = "coins";
  int rewardAmount = 100;
};

struct AdsConfig {
  MediationSettings mediation;
  AdUnitConfig androidAdUnits;
  AdUnitConfig iosAdUnits;
  AdReloadBackoff reload;
  LocalAdNetworkSettings localNetwork;

  static std::optional<AdsConfig> Load(const engine::Runtime& runtime);
};

}  // namespace loftwing::game
