/*
 * Answers consent requests from the stored preference or, through the form, from the player.
 * RequestConsentInfoUpdate must come first, since it works out the status that decides whether the
 * form is required. ShowForm makes or reuses the popup; the player's choice is stored and saved
 * before the status changes and the reply is queued. Failures take the same route through Reply,
 * as an error.
 */
#include "game/services/consent/local_consent_sdk.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/data/preferences.h"
#include "game/services/consent/consent_form_popup.h"
#include "game/services/main_thread_post.h"

namespace loftwing::game {
namespace {

constexpr const char* kAccepted = "accepted";
constexpr const char* kDeclined = "declined";

}  // namespace

LocalConsentSdk::LocalConsentSdk(engine::Component& host, bool requiredHere)
    : host_(&host), requiredHere_(requiredHere) {}

void LocalConsentSdk::PresetAnswer(engine::Preferences& preferences, ConsentAnswer answer) {
  // None removes the key, so the next information update finds no answer and can require the form
  // again.
  if (answer == ConsentAnswer::None) {
    preferences.DeleteKey(kAnswerKey);
  } else {
    preferences.SetString(kAnswerKey, answer == ConsentAnswer::Accepted ? kAccepted : kDeclined);
  }
}

ConsentAnswer LocalConsentSdk::GetConsentAnswer() const {
  const engine::Component* host = host_.get();
  if (host == nullptr)
    return ConsentAnswer::None;
  const std::string stored = host->runtime().preferences().GetString(kAnswerKey);
  if (stored == kAccepted)
    return ConsentAnswer::Accepted;
  if (stored == kDeclined)
    return ConsentAnswer::Declined;
  // An absent or unknown text counts as no answer.
  return ConsentAnswer::None;
}

void LocalConsentSdk::Reply(ConsentCallback done, std::optional<ConsentError> error) {
  PostToMainThread(host_, [done = std::move(done), error = std::move(error)] {
    if (done)
      done(error);
  });
}

void LocalConsentSdk::RequestConsentInfoUpdate(ConsentCallback done) {
  if (!requiredHere_) {
    status_ = ConsentStatus::NotRequired;
  } else {
    status_ = GetConsentAnswer() == ConsentAnswer::None ? ConsentStatus::Required
                                                        : ConsentStatus::Obtained;
  }
  Reply(std::move(done), std::nullopt);
}

void LocalConsentSdk::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
  // Before the first information update the status is still Unknown, and no form is shown then
  // either.
  if (status_ != ConsentStatus::Required) {
    Reply(std::move(done), std::nullopt);
    return;
  }
  ShowForm(std::move(done));
}

void LocalConsentSdk::ShowPrivacyOptionsForm(ConsentCallback done) {
  ShowForm(std::move(done));
}

ConsentFormPopup* LocalConsentSdk::Form() {
  // The reference reads as null once the popup is destroyed, and a new one is then made.
  if (ConsentFormPopup* form = form_.get())
    return form;
  engine::Component* host = host_.get();
  if (host == nullptr)
    return nullptr;
  engine::GameObject* root = host->runtime().templates().Instantiate(kFormTemplate);
  ConsentFormPopup* form =
      root != nullptr ? root->GetComponentInChildren<ConsentFormPopup>(true) : nullptr;
  if (form == nullptr) {
    // An instance without the popup is of no use and would otherwise be left behind.
    if (root != nullptr)
      host->runtime().Destroy(*root);
    return nullptr;
  }
  // The form is the service's own overlay: it outlives scene changes and is reused.
  host->runtime().scenes().DontDestroyOnLoad(*root);
  form->Initialize();
  form_ = form;
  return form;
}

void LocalConsentSdk::ShowForm(ConsentCallback done) {
  ConsentFormPopup* form = Form();
  if (form == nullptr) {
    Reply(std::move(done), ConsentError{"The consent form could not be shown"});
    return;
  }
  // The popup holds a single callback: a second Ask would replace the first, whose caller would
  // then get no reply.
  if (form->state() != Popup::State::Hidden) {
    Reply(std::move(done), ConsentError{"The consent form is already showing"});
    return;
  }
  // The popup can outlive this service, so the lambda carries its own copy of the host reference
  // and tests it before it touches a member.
  engine::Ref<engine::Component> host = host_;
  form->Ask([this, host, done = std::move(done)](ConsentAnswer answer) {
    engine::Component* owner = host.get();
    if (owner == nullptr)
      return;
    engine::Preferences& preferences = owner->runtime().preferences();
    PresetAnswer(preferences, answer);
    // The player's answer is kept at once, not only when the app next pauses.
    if (engine::Status saved = preferences.Save(); !saved)
      engine::Log::Error("[LocalConsentSdk] Could not store the consent: " + saved.error());
    // Reached even when the save failed, so the caller still gets its reply. Where consent is not
    // required, an answer given through the privacy options leaves the status at NotRequired.
    status_ = requiredHere_ ? ConsentStatus::Obtained : ConsentStatus::NotRequired;
    Reply(done, std::nullopt);
  });
}

}  // namespace loftwing::game
