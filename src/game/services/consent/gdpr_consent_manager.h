#pragma once
// Gathers the player's advertising consent when the game starts, then lets the adverts initialise
// and the splash go on; answers whether personalised advertising is allowed; opens the privacy
// options form on request and hands the new consent to the adverts.
//
// The splash never waits on the service for ever: when the consent information has not come back
// within 10 s, start-up carries on as after a consent error. An answer that comes after that
// updates the adverts' consent instead of initialising them again.

#include <memory>

#include "engine/core/routine.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/services/consent/consent_sdk.h"

namespace loftwing::game {

class GdprConsentManager : public SingletonComponent<GdprConsentManager> {
 public:
  static constexpr const char* kTag = "GdprConsentManager";
  static constexpr float kInfoUpdateTimeLimit = 10.0f;

  // Set on the scene object before its creation step; the local consent service when empty.
  std::unique_ptr<ConsentSdk> consentSdk;

  void Awake() override;
  void Start() override;

  void GatherConsent();
  // True when consent is not required, or was given (not declined).
  bool GetContentStatus() const;
  void ShowPrivacyOptionsForm();

  // Start-up has let the adverts go on, and with them the splash (which waits for this).
  bool startupFinished() const { return startupFinished_; }

 private:
  void OnConsentInfoUpdated(const std::optional<ConsentError>& error);
  void OnConsentFormDismissed(const std::optional<ConsentError>& error);
  void FinishStartup();
  engine::Routine LimitInfoUpdate();

  bool gathering_ = false;
  bool infoAnswered_ = false;
  bool startupFinished_ = false;
};

}  // namespace loftwing::game
