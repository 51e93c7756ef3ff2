/*
 * Turns the "ads" configuration file into one AdsConfig value. Each setting is read by its
 * slash-separated path, mostly with a fallback and bounds, and the two back-off delays are then
 * reconciled with each other.
 */
#include "game/services/ads/ads_config.h"

#include "game/services/config_file.h"

namespace loftwing::game {
namespace {

// The platform name is part of the path: "android" reads "adUnits/android/rewarded" and its
// siblings.
AdUnitConfig ReadUnits(const ConfigFile& file, const std::string& platform) {
  AdUnitConfig units;
  units.RewardedAdUnitId = file.String("adUnits/" + platform + "/rewarded");
  units.InterstitialAdUnitId = file.String("adUnits/" + platform + "/interstitial");
  units.BannerAdUnitId = file.String("adUnits/" + platform + "/banner");
  return units;
}

// Reads a duration with 0 as the lower bound and max as the upper one.
float Seconds(const ConfigFile& file, const std::string& path, float fallback, double max) {
  return static_cast<float>(file.Number(path, fallback, 0.0, max));
}

}  // namespace

// Empty when the file cannot be loaded, so callers must handle having no configuration.
std::optional<AdsConfig> AdsConfig::Load(const engine::Runtime& runtime) {
  const std::optional<ConfigFile> file = ConfigFile::Load(runtime, "ads");
  if (!file)
    return std::nullopt;
  AdsConfig config;
  config.mediation.AndroidAppKey = file->String("mediation/appKey");
  config.androidAdUnits = ReadUnits(*file, "android");
  config.iosAdUnits = ReadUnits(*file, "ios");

  AdReloadBackoff& reload = config.reload;
  // These two fallbacks repeat the initialisers of AdReloadBackoff, so a change of default has to
  // be made in both places.
  reload.firstDelaySeconds = Seconds(*file, "reload/firstDelaySeconds", 5.0f, 600.0);
  reload.maxDelaySeconds = Seconds(*file, "reload/maxDelaySeconds", 240.0f, 3600.0);
  // The cap may not lie below the first delay. A first delay of 300 with the fallback cap of 240
  // gives a cap of 300, hence a constant wait.
  if (reload.maxDelaySeconds < reload.firstDelaySeconds)
    reload.maxDelaySeconds = reload.firstDelaySeconds;

  LocalAdNetworkSettings& local = config.localNetwork;
  // A default-built value supplies the fallbacks, so the local network's defaults are written only
  // in the struct.
  const LocalAdNetworkSettings defaults;
  local.initDelaySeconds =
      Seconds(*file, "localNetwork/initDelaySeconds", defaults.initDelaySeconds, 60.0);
  local.loadDelaySeconds =
      Seconds(*file, "localNetwork/loadDelaySeconds", defaults.loadDelaySeconds, 60.0);
  local.slowLoadDelaySeconds =
      Seconds(*file, "localNetwork/slowLoadDelaySeconds", defaults.slowLoadDelaySeconds, 600.0);
  local.countdownSeconds =
      Seconds(*file, "localNetwork/countdownSeconds", defaults.countdownSeconds, 60.0);
  local.rewardedRevenue =
      file->Number("localNetwork/rewardedRevenue", defaults.rewardedRevenue, 0.0, 100.0);
  local.interstitialRevenue =
      file->Number("localNetwork/interstitialRevenue", defaults.interstitialRevenue, 0.0, 100.0);
  local.rewardName = file->String("localNetwork/reward/name", defaults.rewardName);
  local.rewardAmount =
      file->Integer("localNetwork/reward/amount", defaults.rewardAmount, 0, 1000000);
  return config;
}

}  // namespace loftwing::game
