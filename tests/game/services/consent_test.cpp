/*
 * Follows the player's consent from the consent service to the advert network, which is
 * initialised with the resulting flag. Adverts and start-up wait for an answer, a form that fails
 * or a time limit; answers that come later change the flag without initialising the network again.
 * Most tests use the local service with a preset answer, and one puts in a service whose reply the
 * test releases by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/data/preferences.h"
#include "services_fixture.h"

namespace loftwing::testing {
namespace {

using game::ConsentAnswer;

class ConsentTest : public ServicesTest {
 protected:
  // The consent flag the advert network was initialised with, once it was.
  std::optional<bool> ConsentAtInit() {
    // If the network is never initialised the wait runs out and the result is empty. An empty
    // optional does not equal `false`, so a comparison with a declined flag still fails.
    RunUntil([this] { return network_->consentAtInit().has_value(); });
    return network_->consentAtInit();
  }
};

// A consent service that keeps its answers until the test lets them go, as a slow network would.
class HeldConsentSdk final : public game::ConsentSdk {
 public:
  // Keeps the callback without calling it, which leaves the request open until the test calls
  // `pendingInfo`.
  void RequestConsentInfoUpdate(game::ConsentCallback done) override { pendingInfo = done; }
  void LoadAndShowConsentFormIfRequired(game::ConsentCallback done) override {
    // The status is set before `done` runs, so code that asks for it inside the callback already
    // sees the new value.
    status = game::ConsentStatus::Obtained;
    done(std::nullopt);
  }
  void ShowPrivacyOptionsForm(game::ConsentCallback done) override { done(std::nullopt); }
  game::ConsentStatus GetConsentStatus() const override { return status; }
  game::ConsentAnswer GetConsentAnswer() const override { return answer; }

  game::ConsentCallback pendingInfo;
  game::ConsentStatus status = game::ConsentStatus::Unknown;
  // The test changes this before it releases `pendingInfo`.
  game::ConsentAnswer answer = game::ConsentAnswer::None;
};

TEST_F(ConsentTest, ThePresetAnswerReachesTheAdvertNetworksInitialisation) {
  StartServices({.presetAnswer = ConsentAnswer::Declined});
  EXPECT_EQ(ConsentAtInit(), false);
  EXPECT_TRUE(consent_->startupFinished());
  EXPECT_EQ(ShownConsentForm(), nullptr);

  Relaunch();
  game::InvokeOnMainThread::CreateInstance();
  RegisterServiceTestTemplates(runtime());
  // The opposite answer in a second launch shows that the flag follows the preset and is not
  // simply a default.
  StartServices({.presetAnswer = ConsentAnswer::Accepted});
  EXPECT_EQ(ConsentAtInit(), true);
}

TEST_F(ConsentTest, TheFormWaitsForTheAnswerThenAdvertsAndTheSplashGoOn) {
  StartServices({.presetAnswer = ConsentAnswer::None});
  ASSERT_TRUE(RunUntil([this] { return ShownConsentForm() != nullptr; }));
  // Ten seconds at 60 frames each. The time limit on the info update does not apply to a form that
  // is open: the player may take as long as needed.
  RunFrames(600);
  EXPECT_FALSE(consent_->startupFinished());
  EXPECT_FALSE(network_->consentAtInit().has_value());
  EXPECT_TRUE(log().Contains("layout button buttonAccept"));
  EXPECT_TRUE(log().Contains("layout button buttonDecline"));

  TapButton(*ShownConsentForm()->declineButton);
  EXPECT_EQ(ConsentAtInit(), false);
  EXPECT_TRUE(consent_->startupFinished());
  EXPECT_EQ(runtime().preferences().GetString(game::LocalConsentSdk::kAnswerKey), "declined");

  // The privacy options form changes the flag at once.
  ASSERT_TRUE(RunUntil([this] {
    // The first form must be gone before the options form is asked for, or the next wait could
    // find the old one.
    return runtime().scenes().FindFirstObjectOfType<game::ConsentFormPopup>() == nullptr;
  }));
  consent_->ShowPrivacyOptionsForm();
  ASSERT_TRUE(RunUntil([this] { return ShownConsentForm() != nullptr; }));
  TapButton(*ShownConsentForm()->acceptButton);
  // The network is running by now, so the new answer shows in its current flag and not in the one
  // it was initialised with.
  ASSERT_TRUE(RunUntil([this] { return network_->hasUserConsent(); }));
  EXPECT_TRUE(consent_->GetContentStatus());
}

TEST_F(ConsentTest, WhereConsentIsNotRequiredNoFormShowsAndTheFlagIsTrue) {
  // No preset is given here, which is not the same as a preset of `None`: that one brings up the
  // form.
  StartServices({.presetAnswer = std::nullopt, .consentSdk = [](engine::Component& host) {
                   return std::make_unique<game::LocalConsentSdk>(host, false);
                 }});
  EXPECT_EQ(ConsentAtInit(), true);
  EXPECT_EQ(ShownConsentForm(), nullptr);
}

TEST_F(ConsentTest, AnUnansweredInfoUpdateLetsStartUpGoOnAfterTenSecondsAndALateAnswerOnlyUpdates) {
  // The service takes ownership of the object; this pointer only lets the test reach it while the
  // launch lasts.
  HeldConsentSdk* held = nullptr;
  log().ExpectError("Error updating consent info");
  StartServices({.consentSdk = [&held](engine::Component&) {
    auto sdk = std::make_unique<HeldConsentSdk>();
    held = sdk.get();
    return sdk;
  }});
  // Stops at 595 frames, just short of the 600 that make ten seconds; the next 10 frames step over
  // the limit.
  RunFrames(60 * 10 - 5);
  EXPECT_FALSE(consent_->startupFinished());
  RunFrames(10);
  EXPECT_TRUE(consent_->startupFinished());
  // Without an answer the network starts with consent refused.
  EXPECT_EQ(ConsentAtInit(), false);
  ASSERT_TRUE(AdsReady());

  // Must come before the callback, which leads to the answer being read.
  held->answer = ConsentAnswer::Accepted;
  held->pendingInfo(std::nullopt);
  // Checked with no frame in between, so the late answer takes effect within the callback.
  EXPECT_TRUE(network_->hasUserConsent());
  RunFrames(30);
  EXPECT_EQ(log().Count("[LocalAdNetwork] Initialising"), 1u);
  EXPECT_EQ(log().Count("SDK Initialized. Creating Ad Unit Handlers"), 1u);
}

TEST_F(ConsentTest, AFormThatCannotShowCountsAsDismissed) {
  // Registered before the services start, so the form is built from this bare object, which has no
  // popup on it.
  runtime().templates().Register(game::LocalConsentSdk::kFormTemplate,
                                 [](const engine::TemplateContext& context) -> engine::GameObject& {
                                   return context.runtime.CreateObject("not a form");
                                 });
  log().ExpectError("Error showing consent form: The consent form could not be shown");
  StartServices({.presetAnswer = ConsentAnswer::None});
  EXPECT_EQ(ConsentAtInit(), false);
  EXPECT_TRUE(consent_->startupFinished());
}

}  // namespace
}  // namespace loftwing::testing
