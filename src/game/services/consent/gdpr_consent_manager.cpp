/*
 * Runs the consent steps in order: information update, form if required, then advert
 * initialisation. Each step starts from the previous one's callback, while a 10 s routine runs
 * beside them and can finish start-up first. The flag startupFinished_ decides what a later answer
 * does, so DoInitializeAds is called at most once per manager. SDK callbacks hold a Ref and do
 * nothing once the manager is gone.
 */
#include "game/services/consent/gdpr_consent_manager.h"

#include "game/framework/log/logger.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/consent/local_consent_sdk.h"

namespace loftwing::game {
namespace {

AdsManager* Ads() {
  return AdsManager::Exists() ? AdsManager::Instance() : nullptr;
}

}  // namespace

void GdprConsentManager::Awake() {
  SingletonComponent<GdprConsentManager>::Awake();
  if (!consentSdk)
    consentSdk = std::make_unique<LocalConsentSdk>(*this);
}

void GdprConsentManager::Start() {
  GatherConsent();
}

// gathering_ is never cleared, so a second call on the same manager does nothing.
void GdprConsentManager::GatherConsent() {
  if (gathering_)
    return;
  gathering_ = true;
  Logger::Log(kTag, "Gathering consent...");
  StartRoutine(LimitInfoUpdate());
  engine::Ref<GdprConsentManager> self(this);
  consentSdk->RequestConsentInfoUpdate([self](const std::optional<ConsentError>& error) {
    if (GdprConsentManager* manager = self.get())
      manager->OnConsentInfoUpdated(error);
  });
}

engine::Routine GdprConsentManager::LimitInfoUpdate() {
  co_await engine::WaitForSecondsRealtime(kInfoUpdateTimeLimit);
  // The limit covers the information update alone: once that has answered, the player may take
  // longer than 10 s over the form.
  if (infoAnswered_ || startupFinished_)
    co_return;
  Logger::LogError(kTag, "Error updating consent info: no answer within 10 s");
  FinishStartup();
}

void GdprConsentManager::OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
  infoAnswered_ = true;
  if (error) {
    Logger::LogError(kTag, "Error updating consent info: " + error->message);
    FinishStartup();
    return;
  }
  engine::Ref<GdprConsentManager> self(this);
  consentSdk->LoadAndShowConsentFormIfRequired([self](const std::optional<ConsentError>& shown) {
    if (GdprConsentManager* manager = self.get())
      manager->OnConsentFormDismissed(shown);
  });
}

// An error still finishes start-up, so a form that fails to show cannot hold the adverts back. If
// the limit ended start-up at 10 s and the form closes at 20 s, UpdateTheConsent runs instead.
void GdprConsentManager::OnConsentFormDismissed(const std::optional<ConsentError>& error) {
  if (error)
    Logger::LogError(kTag, "Error showing consent form: " + error->message);
  if (!startupFinished_) {
    FinishStartup();
    return;
  }
  // Start-up went on without waiting for this answer: the adverts only need the new consent.
  if (AdsManager* ads = Ads())
    ads->UpdateTheConsent();
}

void GdprConsentManager::FinishStartup() {
  if (startupFinished_)
    return;
  startupFinished_ = true;
  if (AdsManager* ads = AdsManager::Instance())
    ads->DoInitializeAds();
}

bool GdprConsentManager::GetContentStatus() const {
  if (!consentSdk)
    return false;
  const ConsentStatus status = consentSdk->GetConsentStatus();
  if (status == ConsentStatus::NotRequired)
    return true;
  // Obtained means only that the form was answered, which a refusal does too, so the answer itself
  // must be Accepted. Unknown and Required give false.
  return status == ConsentStatus::Obtained &&
         consentSdk->GetConsentAnswer() == ConsentAnswer::Accepted;
}

void GdprConsentManager::ShowPrivacyOptionsForm() {
  Logger::Log(kTag, "Showing privacy options form...");
  engine::Ref<GdprConsentManager> self(this);
  consentSdk->ShowPrivacyOptionsForm([self](const std::optional<ConsentError>& error) {
    if (self.get() == nullptr)
      return;
    if (error) {
      Logger::LogError(kTag, "Error showing privacy options form: " + error->message);
      return;
    }
    if (AdsManager* ads = Ads())
      ads->UpdateTheConsent();
  });
}

}  // namespace loftwing::game
