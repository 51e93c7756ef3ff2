#pragma once
// The game's outside services as the splash scene holds them for the whole run: analytics and the
// services bootstrap, consent, the ads facade over the local advert network, automatic
// interstitials, the play-time trackers, remote configuration and the cloud user record.

#include <optional>
#include <string>

#include "game/services/ads/local/local_ad_behaviour.h"
#include "game/services/consent/consent_sdk.h"

namespace loftwing::engine {
class Preferences;
class Scene;
}  // namespace loftwing::engine

namespace loftwing::app {

struct ServicesOptions {
  // The answer to preset before the run, as if the player had given it; empty: ask.
  std::optional<game::ConsentAnswer> consentPreset;
  game::LocalAdBehaviour ads = game::LocalAdBehaviour::Fill;
  // Overrides the stored remote configuration address for this run.
  std::optional<std::string> remoteConfigUrl;
};

// The options of --consent, --ads and --remote-config (already checked by the command line).
ServicesOptions ServicesOptionsFrom(const std::string& consent, const std::string& ads,
                                    const std::optional<std::string>& remoteConfig);

// Applies the run's presets to the preference store, before any service reads it.
void ApplyServicesPresets(engine::Preferences& preferences, const ServicesOptions& options);

// Puts the services into the scene being built; they keep themselves across scene loads.
void AddServices(engine::Scene& scene, const ServicesOptions& options);

}  // namespace loftwing::app
