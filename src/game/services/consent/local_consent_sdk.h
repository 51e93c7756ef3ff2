#pragma once
// The desktop's consent service: the player's answer is kept in the preference store
// ("consentAnswer": "accepted" or "declined"). Where consent is required and no answer is stored,
// the consent form (the "ConsentForm" template) asks for one; once answered, consent is obtained
// and the form is not asked again, except through the privacy options form. Answers come back
// through the main-thread queue, as a phone SDK's do.

#include <optional>

#include "engine/core/ref.h"
#include "game/services/consent/consent_sdk.h"

namespace loftwing::engine {
class Component;
class Preferences;
}  // namespace loftwing::engine

namespace loftwing::game {

class ConsentFormPopup;

class LocalConsentSdk final : public ConsentSdk {
 public:
  static constexpr const char* kAnswerKey = "consentAnswer";
  static constexpr const char* kFormTemplate = "ConsentForm";

  // `host` runs the callbacks and owns nothing else; `requiredHere` tells whether the player's
  // region asks for consent.
  LocalConsentSdk(engine::Component& host, bool requiredHere = true);

  // Stores an answer as if the player had given it (the --consent presets of runs and tests).
  static void PresetAnswer(engine::Preferences& preferences, ConsentAnswer answer);

  void RequestConsentInfoUpdate(ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
  void ShowPrivacyOptionsForm(ConsentCallback done) override;
  ConsentStatus GetConsentStatus() const override { return status_; }
  ConsentAnswer GetConsentAnswer() const override;

 private:
  void ShowForm(ConsentCallback done);
  ConsentFormPopup* Form();
  void Reply(ConsentCallback done, std::optional<ConsentError> error);

  engine::Ref<engine::Component> host_;
  bool requiredHere_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  engine::Ref<ConsentFormPopup> form_;
};

}  // namespace loftwing::game
