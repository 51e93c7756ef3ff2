/*
 * Builds the loading screen and registers it together with the name of the scene that follows and
 * the service options. BuildSplash works in a set order: painter and service templates, then the
 * services, then the canvas with emblem, title and bar, and last the SplashController. The
 * controller receives the caption, the slider and the next scene's name and takes over from there;
 * this code neither moves the bar nor loads a scene.
 */
#include "app/splash_scene.h"

#include "app/services_templates.h"
#include "app/ui_gallery_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/flow/splash/splash_controller.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

namespace gallery = game::widgets;

using engine::RectTransform;
using engine::TextAnchor;
using gallery::Decor;
using gallery::Label;
namespace palette = gallery::palette;

constexpr const char* kPaperPlane = "\xEF\x87\x98";
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float kBarWidth = 720.0f;
constexpr float kBarHeight = 44.0f;

engine::Slider& BuildBar(RectTransform& parent) {
  // The frame is 20 units larger than the bar both ways, so 10 units of track show on each side.
  // The rounding of 32 is half its height of 64, which makes the ends round.
  engine::Image& frame = Decor(parent, "LoadingBar", {0.0f, -560.0f},
                               {kBarWidth + 20.0f, kBarHeight + 20.0f}, kTrack, 32.0f);
  RectTransform& area = *Decor(*frame.rectTransform(), "fill area", {0.0f, 0.0f},
                               {kBarWidth, kBarHeight}, engine::Color(0.0f), 0.0f)
                             .rectTransform();
  // The fill gets no size here: the slider set up below decides how far it reaches.
  engine::Image& fill =
      Decor(area, "fill", {0.0f, 0.0f}, {0.0f, 0.0f}, palette::kPrimary, kBarHeight * 0.5f);
  // A thin highlight along the top of the fill, as on the game's buttons.
  RectTransform& shine = *Decor(*fill.rectTransform(), "shine", {0.0f, 0.0f}, {0.0f, 0.0f},
                                engine::Color(1.0f, 1.0f, 1.0f, 0.3f), 6.0f)
                              .rectTransform();
  // Anchored to the fill, the highlight grows with it. On a fill 44 high it runs from 24.2 to 37.4
  // above the lower edge, and the offsets keep it 14 units clear of each end.
  shine.SetAnchors({0.0f, 0.55f}, {1.0f, 0.85f});
  shine.SetOffsetMin({14.0f, 0.0f});
  shine.SetOffsetMax({-14.0f, 0.0f});
  auto& bar = area.gameObject().AddComponent<engine::Slider>();
  bar.SetFillRect(fill.rectTransform());
  bar.SetValueWithoutNotify(0.0f);
  return bar;
}

void BuildEmblem(RectTransform& parent) {
  // Made before the disc so that it lies behind it; with the same centre and 380 against 290
  // units, 45 units of halo show all round.
  Decor(parent, "halo", {0.0f, 330.0f}, {380.0f, 380.0f}, engine::Color(1.0f, 1.0f, 1.0f, 0.18f),
        190.0f);
  engine::Image& disc =
      Decor(parent, "emblem", {0.0f, 330.0f}, {290.0f, 290.0f}, palette::kWhite, 145.0f);
  Label(*disc.rectTransform(), "plane", kPaperPlane, {-6.0f, -4.0f}, {260.0f, 260.0f},
        engine::fonts::kIcons, 150.0f, palette::kPrimary, TextAnchor::MiddleCenter);
}

void BuildSplash(engine::Scene& scene, const std::string& nextScene,
                 const ServicesOptions& options) {
  engine::Runtime& runtime = scene.runtime();
  gallery::ConnectPainter(runtime);
  // The templates come before AddServices, so that a service can ask for the consent form or an
  // advert as soon as it runs.
  RegisterServiceTemplates(runtime);
  AddServices(scene, options);

  engine::Canvas& canvas = engine::Canvas::Create(runtime, "SplashCanvas");
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  RectTransform& root = *canvas.rectTransform();
  gallery::SkyBackdrop(root, 3.0f);

  BuildEmblem(root);
  Label(root, "Title", "LOFTWING", {0.0f, 40.0f}, {1000.0f, 170.0f}, engine::fonts::kTitle, 150.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(root, "Tagline", "Pull back. Let go. Fly!", {0.0f, -90.0f}, {1000.0f, 70.0f},
        engine::fonts::kBody, 48.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.92f),
        TextAnchor::MiddleCenter, true);
  engine::Slider& bar = BuildBar(root);
  engine::Text& caption =
      Label(root, "Caption", game::SplashController::kCaption, {0.0f, -640.0f}, {600.0f, 70.0f},
            engine::fonts::kTitle, 48.0f, palette::kWhite, TextAnchor::MiddleCenter);

  // The controller is made last, when the caption and the slider it points to exist.
  auto& splash = scene.CreateObject("SplashController").AddComponent<game::SplashController>();
  // The splash goes with its scene; the services it released stay.
  splash.dontDestroyOnLoad = false;
  splash.levelName = nextScene;
  splash.textLoading = &caption;
  splash.progressSlider = &bar;
}

}  // namespace

void RegisterSplashScene(engine::Runtime& runtime, std::string nextScene,
                         const ServicesOptions& options) {
  // The builder may run long after this function has returned, so it keeps its own copies of the
  // scene name and the options.
  runtime.scenes().Register(kSplashSceneName,
                            [nextScene = std::move(nextScene), options](engine::Scene& scene) {
                              BuildSplash(scene, nextScene, options);
                            });
}

}  // namespace loftwing::app
