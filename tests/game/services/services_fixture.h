/*
 * Puts live services under a test that moves time by hand. The constructor readies the main-thread
 * queue, the UI and both templates; StartServices then builds and wires the service objects and
 * keeps plain pointers to them. After that the test waits with RunUntil, whose predicates read
 * those services or look up what is on screen, and answers with taps. StartServices must come
 * before AdsReady, because the pointers are null until then.
 */
#pragma once
// A headless runtime with the game's services as the splash scene sets them up: main-thread queue,
// analytics and its bootstrap, consent (the local consent service), the ads facade over the
// mediation handler and the local advert network (short delays), and the automatic interstitials.
// Plain stand-ins of the consent form and test advert templates are registered, so that tests press
// their real buttons.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "game/services/ads/ads_config.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/auto_interstitial_controller.h"
#include "game/services/ads/local/local_ad_network.h"
#include "game/services/ads/local/test_advert_view.h"
#include "game/services/ads/mediation_handler.h"
#include "game/services/analytics_manager.h"
#include "game/services/consent/consent_form_popup.h"
#include "game/services/consent/gdpr_consent_manager.h"
#include "game/services/consent/local_consent_sdk.h"
#include "game/services/remote_config/services_bootstrap.h"
#include "support/headless_test.h"

namespace loftwing::testing {

inline constexpr const char* kRewardedUnit = "test-rewarded";
inline constexpr const char* kInterstitialUnit = "test-interstitial";

inline engine::Button& TestButton(engine::Runtime& runtime, const std::string& name,
                                  engine::Transform& parent, glm::vec2 center) {
  engine::RectTransform& rect = engine::RectTransform::Create(runtime, name, &parent);
  rect.SetSizeDelta({300.0f, 120.0f});
  rect.SetAnchoredPosition(center);
  rect.gameObject().AddComponent<engine::Image>();
  return rect.gameObject().AddComponent<engine::Button>();
}

// Returns the canvas's own rect, which serves as the root of the built template. Order 100 draws
// it over every canvas with a lower order.
inline engine::RectTransform& OverlayCanvas(const engine::TemplateContext& context,
                                            const std::string& name) {
  engine::Canvas& canvas = engine::Canvas::Create(context.runtime, name);
  canvas.sortingOrder = 100;
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  return *canvas.rectTransform();
}

// Must run before a service asks for either template. The lambdas capture nothing and take the
// runtime from the context, so each use builds a fresh object tree.
inline void RegisterServiceTestTemplates(engine::Runtime& runtime) {
  runtime.templates().Register(
      game::LocalAdNetwork::kAdvertTemplate,
      [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::RectTransform& root = OverlayCanvas(context, "Advert");
        auto& view = root.gameObject().AddComponent<game::TestAdvertView>();
        view.closeButton = &TestButton(context.runtime, "close", root, {300.0f, 700.0f});
        return root.gameObject();
      });
  runtime.templates().Register(
      game::LocalConsentSdk::kFormTemplate,
      [](const engine::TemplateContext& context) -> engine::GameObject& {
        engine::RectTransform& root = OverlayCanvas(context, "Consent");
        // The popup component sits on this child, while the template hands back the canvas above
        // it. Code holding the returned object has to look below it for the form.
        engine::RectTransform& panel =
            engine::RectTransform::Create(context.runtime, "form", &root);
        panel.Stretch();
        auto& form = panel.gameObject().AddComponent<game::ConsentFormPopup>();
        form.animDuration = 0.1f;
        // The buttons are 300 wide with centres 400 apart, which leaves a gap of 100 between them,
        // so a tap on the middle of one can't reach the other.
        form.acceptButton = &TestButton(context.runtime, "accept", panel, {200.0f, -300.0f});
        form.declineButton = &TestButton(context.runtime, "decline", panel, {-200.0f, -300.0f});
        return root.gameObject();
      });
}

class ServicesTest : public HeadlessTest {
 protected:
  ServicesTest() {
    game::InvokeOnMainThread::CreateInstance();
    engine::UiSystem::Of(runtime());
    RegisterServiceTestTemplates(runtime());
  }

  // An ordinary load takes 0.2 s and a slow one 3.0 s, fifteen times as long. That leaves a wide
  // window for checking what happens while an advert is still on its way.
  static game::LocalAdNetworkSettings QuickNetwork() {
    game::LocalAdNetworkSettings settings;
    settings.initDelaySeconds = 0.1f;
    settings.loadDelaySeconds = 0.2f;
    settings.slowLoadDelaySeconds = 3.0f;
    settings.countdownSeconds = 1.0f;
    return settings;
  }

  struct Options {
    game::LocalAdBehaviour behaviour = game::LocalAdBehaviour::Fill;
    // An empty value writes no answer, so the consent service finds only what the preferences
    // already hold.
    std::optional<game::ConsentAnswer> presetAnswer = game::ConsentAnswer::Accepted;
    std::string appKey = "test-app-key";
    game::AdUnitConfig units{kRewardedUnit, kInterstitialUnit, ""};
    bool withAutoInterstitials = true;
    // The consent service; the local one (consent required) when empty.
    std::function<std::unique_ptr<game::ConsentSdk>(engine::Component& host)> consentSdk{};
  };

  // The services of the splash scene; consent gathering starts at the first frame.
  void StartServices(const Options& options) {
    // Stored before any consent object exists, so the answer is already there when the service
    // first looks for it.
    if (options.presetAnswer)
      game::LocalConsentSdk::PresetAnswer(runtime().preferences(), *options.presetAnswer);
    runtime().CreateObject("ServicesBootstrap").AddComponent<game::ServicesBootstrap>();
    analytics_ = &runtime().CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
    engine::GameObject& adsObject = runtime().CreateObject("AdsManager");
    {
      // Components added inside this block wake only when the hold ends at the closing brace. The
      // fields assigned after each AddComponent are therefore in place by then; without the hold a
      // component could start with no SDK, settings or handler.
      engine::Runtime::ActivationHold hold(runtime());
      consent_ =
          &runtime().CreateObject("GdprConsentManager").AddComponent<game::GdprConsentManager>();
      if (options.consentSdk)
        consent_->consentSdk = options.consentSdk(*consent_);
      handler_ = &adsObject.AddComponent<game::MediationHandler>();
      handler_->_mediationSettings = game::MediationSettings{options.appKey};
      handler_->_androidAdUnits = options.units;
      handler_->reloadBackoff = {1.0f, 4.0f};
      auto network =
          std::make_unique<game::LocalAdNetwork>(*handler_, QuickNetwork(), options.behaviour);
      // The raw pointer is taken before the move, which empties the local owner. The handler owns
      // the network from then on, so network_ is good only while the handler keeps this SDK.
      network_ = network.get();
      handler_->sdk = std::move(network);
      ads_ = &adsObject.AddComponent<game::AdsManager>();
      ads_->_networkHandler = handler_;
      // When this is off, auto_ stays null and tests must not use it.
      if (options.withAutoInterstitials) {
        auto_ = &runtime()
                     .CreateObject("AutoInterstitialController")
                     .AddComponent<game::AutoInterstitialController>();
      }
    }
  }

  // Runs frames until `done` holds, at most `maxFrames`; returns whether it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is checked before each frame, so one that already holds costs no frames. The
    // check after the loop catches a change made by the last frame; with maxFrames at 0 it is the
    // only check.
    for (int i = 0; i < maxFrames; ++i) {
      if (done())
        return true;
      RunFrames(1);
    }
    return done();
  }

  bool AdsReady() {
    return RunUntil([this] { return ads_->IsRewardedAdReady() && ads_->IsInterstitialAdReady(); });
  }

  engine::Input& input() { return *runtime().GetSystem<engine::Input>(); }

  void TapButton(engine::Button& button) {
    auto* rect = engine::RectTransform::Of(button.gameObject());
    // Brings the layout up to date first, since the corners read next would otherwise be those of
    // an earlier arrangement.
    engine::UiSystem::Of(runtime()).EnsureLayout();
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle: (100, 200) and
    // (400, 320) give (250, 260). ScriptTap returns the frames the tap needs, and one more lets
    // its effects settle.
    RunFrames(engine::ScriptTap(input(), (corners[0] + corners[2]) * 0.5f) + 1);
  }

  game::TestAdvertView* ShownAdvert() {
    return runtime().scenes().FindFirstObjectOfType<game::TestAdvertView>();
  }

  // Waits out the advert's countdown and presses its close button; false when no advert showed.
  bool CloseAdvert() {
    // The null test comes first because the advert may not exist yet. False is also the result
    // when an advert appears but can't be closed within the default 600 frames.
    if (!RunUntil([this] { return ShownAdvert() != nullptr && ShownAdvert()->canClose(); }))
      return false;
    TapButton(*ShownAdvert()->closeButton);
    return true;
  }

  game::ConsentFormPopup* ShownConsentForm() {
    auto* form = runtime().scenes().FindFirstObjectOfType<game::ConsentFormPopup>();
    // A form that is still animating in or out counts as absent, so a test can't press its buttons
    // too early.
    return form != nullptr && form->state() == game::Popup::State::Shown ? form : nullptr;
  }

  // None of these own their object. They are filled by StartServices and stay valid only as long
  // as the runtime keeps the objects.
  game::AnalyticsManager* analytics_ = nullptr;
  game::GdprConsentManager* consent_ = nullptr;
  game::MediationHandler* handler_ = nullptr;
  game::LocalAdNetwork* network_ = nullptr;
  game::AdsManager* ads_ = nullptr;
  game::AutoInterstitialController* auto_ = nullptr;
};

}  // namespace loftwing::testing
