/*
 * Turns the run's options into service objects in the scene being built. ServicesOptionsFrom reads
 * the option texts, ApplyServicesPresets writes a preset consent answer to the preferences, and
 * AddServices creates one object after another and fills in their settings. The two helpers load
 * configuration files that may be absent; the objects are created either way and then keep their
 * default settings.
 */
#include "app/services_setup.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/services/ads/ads_config.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/auto_interstitial_controller.h"
#include "game/services/ads/local/local_ad_network.h"
#include "game/services/ads/mediation_handler.h"
#include "game/services/analytics/level_event_data_creator.h"
#include "game/services/analytics/level_time_tracker.h"
#include "game/services/analytics/total_play_time_tracker.h"
#include "game/services/analytics_manager.h"
#include "game/services/cloud/user_manager.h"
#include "game/services/config_file.h"
#include "game/services/consent/gdpr_consent_manager.h"
#include "game/services/consent/local_consent_sdk.h"
#include "game/services/remote_config/remote_config.h"
#include "game/services/remote_config/services_bootstrap.h"
#include "game/services/remote_config/social_sdk_initializer.h"

namespace loftwing::app {
namespace {

// Moves its object to the scene that outlives loads, at its creation step.
class KeepAcrossLoads final : public engine::Component {
 public:
  void Awake() override { runtime().scenes().DontDestroyOnLoad(gameObject()); }
};

void AddAds(engine::Scene& scene, const ServicesOptions& options) {
  engine::GameObject& object = scene.CreateObject("AdsManager");
  auto& handler = object.AddComponent<game::MediationHandler>();
  // Without a loaded configuration the handler keeps its defaults and gets no network here, yet
  // the manager below is still connected to it.
  if (std::optional<game::AdsConfig> config = game::AdsConfig::Load(scene.runtime())) {
    handler._mediationSettings = config->mediation;
    handler._androidAdUnits = config->androidAdUnits;
    handler._iosAdUnits = config->iosAdUnits;
    handler.reloadBackoff = config->reload;
    // The handler owns the network, and the network is given that same handler to work with, so it
    // must not outlive its owner.
    handler.sdk =
        std::make_unique<game::LocalAdNetwork>(handler, config->localNetwork, options.ads);
  }
  object.AddComponent<game::AdsManager>()._networkHandler = &handler;
  scene.CreateObject("AutoInterstitialController").AddComponent<game::AutoInterstitialController>();
}

void AddOnlineServices(engine::Scene& scene, const ServicesOptions& options) {
  engine::Runtime& runtime = scene.runtime();
  auto& remote = scene.CreateObject("RemoteConfig").AddComponent<game::RemoteConfig>();
  remote.fetchUrl = options.remoteConfigUrl.value_or("");
  if (const auto config = game::ConfigFile::Load(runtime, "remote_config"))
    remote.web = game::WebSettings::From(*config);
  scene.CreateObject("SocialSdkInitializer").AddComponent<game::SocialSdkInitializer>();
  auto& users = scene.CreateObject("UserManager").AddComponent<game::UserManager>();
  if (const auto config = game::ConfigFile::Load(runtime, "cloud")) {
    // A static member, so the address holds for the whole program, while the web settings on the
    // next line belong to this one object.
    game::UserManager::DATABASE_URL = config->String("databaseUrl");
    users.web = game::WebSettings::From(*config);
  }
}

}  // namespace

// Texts that match neither consent word, which includes other capitalisation such as Accept, leave
// the preset empty. An advert text that does not parse falls back to Fill, which is also the
// default of the struct.
ServicesOptions ServicesOptionsFrom(const std::string& consent, const std::string& ads,
                                    const std::optional<std::string>& remoteConfig) {
  ServicesOptions options;
  if (consent == "accept") {
    options.consentPreset = game::ConsentAnswer::Accepted;
  } else if (consent == "decline") {
    options.consentPreset = game::ConsentAnswer::Declined;
  }
  options.ads = game::ParseLocalAdBehaviour(ads).value_or(game::LocalAdBehaviour::Fill);
  options.remoteConfigUrl = remoteConfig;
  return options;
}

void ApplyServicesPresets(engine::Preferences& preferences, const ServicesOptions& options) {
  // Without a preset nothing is written, so an answer already in the store stays as it is.
  if (options.consentPreset)
    game::LocalConsentSdk::PresetAnswer(preferences, *options.consentPreset);
}

void AddServices(engine::Scene& scene, const ServicesOptions& options) {
  scene.CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
  scene.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
  scene.CreateObject("GdprConsentManager").AddComponent<game::GdprConsentManager>();
  AddAds(scene, options);
  AddOnlineServices(scene, options);

  engine::GameObject& levelData = scene.CreateObject("LevelEventData");
  // KeepAcrossLoads moves the whole object, so a single one covers both components added after it.
  levelData.AddComponent<KeepAcrossLoads>();
  levelData.AddComponent<game::LevelTimeTracker>();
  levelData.AddComponent<game::LevelEventDataCreator>();
  engine::GameObject& playTime = scene.CreateObject("TotalPlayTimeTracker");
  playTime.AddComponent<KeepAcrossLoads>();
  playTime.AddComponent<game::TotalPlayTimeTracker>();
}

}  // namespace loftwing::app
