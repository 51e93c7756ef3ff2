/*
 * Builds a screen with a status card above four service buttons and registers it under
 * kServicesSceneName, to be built when that scene is loaded. BuildServices lays the widgets out in
 * a box that follows the safe area and puts a component on each button; no click listener is added
 * here, so the answer to a press is left to that component. The card's text is polled from the ads
 * and consent managers each frame through Exists and Instance, so the screen needs neither of them
 * to be there and does not create them.
 */
#include "app/services_scene.h"

#include <string>

#include "app/ui_gallery_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/data/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui_animation/adjust_rect_transform_for_safe_area.h"
#include "game/services/ads/ad_testers.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/ads/test_suite_opener.h"
#include "game/services/consent/gdpr_changer.h"
#include "game/services/consent/gdpr_consent_manager.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

namespace gallery = game::widgets;

using engine::RectTransform;
using engine::TextAnchor;
using gallery::Decor;
using gallery::Label;
namespace palette = gallery::palette;

constexpr engine::Color kPanel{1.0f, 1.0f, 1.0f, 0.94f};
constexpr engine::Color kFaded{1.0f, 1.0f, 1.0f, 0.45f};

std::string YesNo(bool value) {
  return value ? "<color=#38A654>yes</color>" : "<color=#C73449>no</color>";
}

// Shows what the services know, refreshed every frame.
class ServicesStatus final : public engine::Component {
 public:
  engine::Ref<engine::Text> text;

  void Update() override {
    // The reference is resolved anew each frame; once the label is gone the update ends before a
    // manager is asked.
    engine::Text* label = text.get();
    if (label == nullptr)
      return;
    // A manager that does not exist becomes null here and reads below as "no" or "-". The check
    // runs each frame, so a manager that turns up later is picked up.
    const game::AdsManager* ads =
        game::AdsManager::Exists() ? game::AdsManager::Instance() : nullptr;
    const game::GdprConsentManager* consent =
        game::GdprConsentManager::Exists() ? game::GdprConsentManager::Instance() : nullptr;
    // The null test stands first in each condition, so no call goes through a null pointer. The
    // dash marks a missing ads manager, which a zero revenue would hide.
    label->text =
        "Personalised adverts: " + YesNo(consent != nullptr && consent->GetContentStatus()) +
        "\nRewarded ad ready: " + YesNo(ads != nullptr && ads->IsRewardedAdReady()) +
        "\nInterstitial ready: " + YesNo(ads != nullptr && ads->IsInterstitialAdReady()) +
        "\nAdvert revenue: " +
        (ads != nullptr ? engine::FormatFixed(ads->UserTotalRevenue(), 3) : "-");
  }
};

// The callers step y by 190 (80, -110, -300, -490), which leaves 50 units between buttons that are
// 140 high. The button is returned so that the caller can add the component that acts on it.
engine::Button& ServiceButton(RectTransform& parent, const std::string& name,
                              const std::string& label, float y, gallery::ButtonLook look) {
  engine::Button& button =
      gallery::GameButton(parent, name, label, {0.0f, y}, {760.0f, 140.0f}, look, 52.0f);
  button.colors.disabled = kFaded;
  return button;
}

void BuildServices(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  gallery::ConnectPainter(runtime);
  engine::Canvas& canvas = engine::Canvas::Create(runtime, "ServicesCanvas");
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  RectTransform& root = *canvas.rectTransform();
  gallery::SkyBackdrop(root, 4.0f);

  // The backdrop hangs on the root and not on this box, so fitting the box to the safe area leaves
  // the sky as it is.
  RectTransform& safe = gallery::Box(root, "SafeArea", {0.0f, 0.0f}, {0.0f, 0.0f});
  safe.Stretch();
  safe.gameObject().AddComponent<game::AdjustRectTransformForSafeArea>();
  Label(safe, "Title", "SERVICES", {0.0f, 760.0f}, {1000.0f, 120.0f}, engine::fonts::kTitle, 96.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(safe, "Subtitle", "Adverts, consent and analytics, played locally", {0.0f, 670.0f},
        {1000.0f, 60.0f}, engine::fonts::kBody, 40.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.9f),
        TextAnchor::MiddleCenter);

  RectTransform& card =
      *Decor(safe, "Status", {0.0f, 400.0f}, {900.0f, 360.0f}, kPanel, 40.0f).rectTransform();
  auto& status = card.gameObject().AddComponent<ServicesStatus>();
  // The label starts empty; the first Update fills it.
  status.text = &Label(card, "text", "", {0.0f, 0.0f}, {800.0f, 300.0f}, engine::fonts::kBody,
                       44.0f, palette::kTextDark, TextAnchor::MiddleLeft);
  // A developer's readout of the services, in the log's language.
  status.text->localize = false;

  engine::Button& rewarded = ServiceButton(safe, "Rewarded", "REWARDED AD", 80.0f,
                                           {palette::kPrimary, palette::kPrimaryEdge});
  // The tester sits on the button's own object and is also handed that button, so the two live and
  // go together.
  rewarded.gameObject().AddComponent<game::AdRewardTester>()._showRewardAdButton = &rewarded;
  engine::Button& interstitial = ServiceButton(safe, "Interstitial", "INTERSTITIAL AD", -110.0f,
                                               {palette::kSecondary, palette::kSecondaryEdge});
  interstitial.gameObject().AddComponent<game::AdInterstitialTester>()._showInterstitialAdButton =
      &interstitial;
  ServiceButton(safe, "Privacy", "PRIVACY OPTIONS", -300.0f,
                {palette::kSuccess, palette::kSuccessEdge})
      .gameObject()
      .AddComponent<game::GDPRChanger>();
  ServiceButton(safe, "TestSuite", "TEST SUITE", -490.0f,
                {palette::kDisabled, palette::kDisabledEdge})
      .gameObject()
      .AddComponent<game::TestSuiteOpener>();
}

}  // namespace

void RegisterServicesScene(engine::Runtime& runtime) {
  // Only the builder is handed over here; no object is made until the scene is built.
  runtime.scenes().Register(kServicesSceneName, BuildServices);
}

}  // namespace loftwing::app
