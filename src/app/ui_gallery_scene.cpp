/*
 * Assembles a demonstration screen with counters, buttons, a level list, settings, a joystick and
 * popups, and registers it under kUiGallerySceneName. BuildGallery creates the event, animation
 * and popup managers first, then the parts of the canvas, and enters the popups in popupInfos
 * under their ids. Buttons and GalleryDirector later open a popup by passing an id to
 * PopupManager::Show, so an id used there must also be in that list. Clouds come from a template
 * that RegisterUiGalleryScene registers; each drifts on an animation of its own and ends its
 * flight when that finishes.
 */
#include "app/ui_gallery_scene.h"

#include <array>
#include <string>
#include <vector>

#include "app/ui_gallery_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/render/render_system.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/pooling/spawn_object.h"
#include "game/framework/popups/popup.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/adjust_rect_transform_for_safe_area.h"
#include "game/framework/ui_animation/ui_animation.h"
#include "game/framework/ui_animation/ui_animation_manager.h"
#include "game/ui/game_widgets.h"
#include "game/ui/settings/settings_controller.h"
#include "game/ui/settings/settings_panel.h"
#include "game/ui/settings/settings_popup.h"
#include "game/ui/settings/statistics_popup.h"
#include "game/ui/widgets/slider_drag.h"

namespace loftwing::app {
namespace {

namespace gallery = game::widgets;

using engine::RectTransform;
using engine::TextAnchor;
using gallery::Box;
using gallery::Decor;
using gallery::Label;
using gallery::Shape;
using game::UIAnimation;
namespace palette = gallery::palette;
namespace icons = gallery::icons;

constexpr float kCloudSpeed = 45.0f;  // canvas units per second
constexpr float kPopupOpensAfter = 0.4f;
constexpr engine::Color kPanel{1.0f, 1.0f, 1.0f, 0.94f};
constexpr engine::Color kGlass{1.0f, 1.0f, 1.0f, 0.28f};
constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};

// The Play button, the director and the popup list take the id from here, so the popup asked for
// and the popup entered stay the same.
std::string PopupIdText() {
  return std::string(game::Name(game::PopupId::level_completed));
}

// Pops its stars in one after the other each time it opens.
class GalleryPopup final : public game::Popup {
 public:
  // Filled by BuildPopup from left to right, which is also the order in which they pop. A slot
  // whose star is unset or gone reads as null and is skipped.
  std::array<engine::Ref<engine::GameObject>, 3> stars;

 protected:
  void OnShowing(const game::PopupData& /*inData*/) override {
    // With the 0.35 seconds that BuildPopup sets, the first star waits 0.28 seconds and starts
    // while the card is still settling. The others follow at 0.40 and 0.52 seconds.
    float delay = animDuration * 0.8f;
    for (const engine::Ref<engine::GameObject>& star : stars) {
      engine::GameObject* object = star.get();
      if (object == nullptr)
        continue;
      // Width and height are two separate animations. They get the same length, curve and delay
      // here, or the star would be distorted while it grows.
      for (UIAnimation* pop : {&UIAnimation::ScaleX(*object, 0.0f, 1.0f, 0.3f),
                               &UIAnimation::ScaleY(*object, 0.0f, 1.0f, 0.3f)}) {
        // The star uses the popup's own curve, so like the card it swells to 1.08 of its size
        // before it settles.
        pop->style = UIAnimation::Style::Custom;
        pop->animationCurve = animCurve;
        pop->startDelay = delay;
        // Needed because of the delay: the star has to stand at its start scale of 0 while it
        // waits, not at full size.
        pop->startOnFirstFrame = true;
        pop->Play();
      }
      delay += 0.12f;
    }
  }
};

// A cloud drifting across the sky, back to its pool once it has left the screen.
class GalleryCloud final : public game::SpawnObject {
 public:
  // A pooled cloud is used again and again, so position, scale, fade and drift are all set anew at
  // each spawn and nothing is carried over from the last flight.
  void Spawned() override {
    engine::Random& random = runtime().random();
    RectTransform* rect = engine::RectTransform::Of(gameObject());
    const float from = random.Range(-700.0f, 300.0f);
    rect->SetAnchoredPosition({from, random.Range(-300.0f, 250.0f)});
    const float scale = random.Range(0.7f, 1.2f);
    rect->SetLocalScale({scale, scale, 1.0f});
    // The start can lie well inside the screen, so the cloud fades in and does not appear at a
    // stroke.
    FadeIn(0.8f);
    // Distance divided by speed gives clouds one pace wherever they start: from -700 the way is
    // 1460 units and takes about 32.4 seconds, from 300 it is 460 units and about 10.2 seconds.
    // Since from stays at or below 300, the time is never zero or negative. At 760 even the widest
    // cloud, 384 units at scale 1.2, has its left edge at 568, outside a screen 1080 wide.
    UIAnimation& drift =
        UIAnimation::PositionX(gameObject(), from, 760.0f, (760.0f - from) / kCloudSpeed);
    // The handler finds the cloud through the object it is given and keeps no pointer of its own.
    // It is set before Play so that it is in place when the drift ends.
    drift.OnAnimationFinished = [](engine::GameObject& object) {
      if (auto* cloud = object.GetComponent<GalleryCloud>())
        cloud->Die();
    };
    drift.Play();
  }
};

// Opens the popup a moment after the screen appears, so it is seen animating in.
class GalleryDirector final : public engine::Component {
 public:
  void Start() override { StartRoutine(OpenPopup()); }

 private:
  // Static, so the routine holds no pointer to the director. The manager is looked up after the
  // wait and not before it, so one that has gone in the meantime reads as null and nothing is
  // shown.
  static engine::Routine OpenPopup() {
    co_await engine::WaitForSeconds(kPopupOpensAfter);
    if (game::PopupManager* popups = game::PopupManager::Instance())
      popups->Show(PopupIdText());
  }
};

engine::GameObject& BuildCloudTemplate(const engine::TemplateContext& context) {
  RectTransform& cloud =
      RectTransform::Create(context.runtime, gallery::kSkyCloudTemplate, context.parent);
  cloud.SetSizeDelta({320.0f, 130.0f});
  // Opaque puffs, so their overlaps do not show; the pool's group fades the whole cloud.
  const engine::Color white = engine::HexColor(0xF2F8FF);
  Decor(cloud, "base", {0.0f, -25.0f}, {320.0f, 80.0f}, white, 40.0f);
  Decor(cloud, "left", {-70.0f, 5.0f}, {120.0f, 120.0f}, white, 60.0f);
  Decor(cloud, "right", {55.0f, 15.0f}, {150.0f, 150.0f}, white, 75.0f);
  // The component has to be on the template's root: the drift animates that object, and its finish
  // handler looks for GalleryCloud there.
  cloud.gameObject().AddComponent<GalleryCloud>();
  return cloud.gameObject();
}

// A full-width band held to the top (edge 1) or the bottom (edge 0) of the safe area; what is put
// in it is placed from its centre.
RectTransform& Section(RectTransform& safe, const std::string& name, float height, float edge) {
  RectTransform& section = Box(safe, name, {0.0f, 0.0f}, {1080.0f, height});
  section.SetAnchors({0.5f, edge}, {0.5f, edge});
  // Anchor and pivot share the edge value, so a zero position puts the band flush against that
  // edge. The top band is 600 high, so its centre lies 300 below the safe area's top, and a child
  // at y 235 sits 65 below it.
  section.SetPivot({0.5f, edge});
  section.SetAnchoredPosition({0.0f, 0.0f});
  return section;
}

// A pill holding an icon and a number, as the top bar's counters are.
RectTransform& CounterPill(RectTransform& parent, const std::string& name, glm::vec2 center,
                           float width, const std::string& value) {
  engine::Image& pill =
      Decor(parent, name, center, {width, 92.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.22f), 46.0f);
  // The number's box leaves the left 60 units of the pill to the icon: in a pill 300 wide it
  // covers -90 to 150. The caller adds the icon to the returned pill.
  Label(*pill.rectTransform(), "value", value, {30.0f, 0.0f}, {width - 60.0f, 92.0f},
        engine::fonts::kTitle, 52.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  return *pill.rectTransform();
}

void BuildTopBar(RectTransform& top) {
  RectTransform& coins = CounterPill(top, "Coins", {-330.0f, 235.0f}, 300.0f, "1.2K");
  gallery::Coin(coins, {-104.0f, 0.0f}, 84.0f);
  RectTransform& hearts = CounterPill(top, "Hearts", {-20.0f, 235.0f}, 220.0f, "5");
  Label(hearts, "heart", icons::kHeart, {-62.0f, 0.0f}, {80.0f, 92.0f}, engine::fonts::kIcons,
        56.0f, palette::kDanger, TextAnchor::MiddleCenter);
  engine::Button& settings =
      gallery::RoundButton(top, "Settings", icons::kCog, {440.0f, 235.0f}, 104.0f,
                           {palette::kSecondary, palette::kSecondaryEdge});
  // The manager is looked up at the moment of the press, so the listener keeps no pointer that
  // could outlive it; without a manager the press does nothing.
  settings.onClick.AddListener([] {
    if (game::PopupManager* popups = game::PopupManager::Instance())
      popups->Show(std::string(game::Name(game::PopupId::settings)));
  });
}

// Builds a strip that scrolls sideways: the view stays 1000 units wide while the layout group
// places the tiles and sets the width of the content.
void BuildLevelList(RectTransform& top) {
  engine::Image& view = Shape(top, "Levels", {0.0f, -225.0f}, {1000.0f, 170.0f}, kGlass, 40.0f);
  auto& scroll = view.gameObject().AddComponent<engine::ScrollView>();
  scroll.vertical = false;
  RectTransform& content = Box(*view.rectTransform(), "content", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Held to the view's left edge with the pivot on its left side, the content grows to the right
  // as tiles are added, so the list opens at level 1.
  content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  content.SetPivot({0.0f, 0.5f});
  content.SetAnchoredPosition({0.0f, 0.0f});
  auto& row = content.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  // The last two values go above and below: 22 on each side of a 126-unit tile fill the strip's
  // height of 170.
  row.padding = {20.0f, 20.0f, 22.0f, 22.0f};
  row.spacing = 18.0f;
  row.childAlignment = TextAnchor::MiddleLeft;
  // The content takes its width from its tiles: 12 of 126 units, 11 gaps of 18 and 40 of padding
  // make 1750, which leaves 750 units to scroll in a view of 1000.
  row.fitWidth = true;
  constexpr int kLevels = 12;
  constexpr int kCurrent = 4;
  for (int i = 1; i <= kLevels; ++i) {
    // With kCurrent at 4, levels 1 to 3 count as done and 5 to 12 as locked; level 4 is neither
    // and gets the primary colours.
    const bool done = i < kCurrent;
    const bool locked = i > kCurrent;
    const gallery::ButtonLook look =
        done     ? gallery::ButtonLook{palette::kWhite, palette::kDisabled}
        : locked ? gallery::ButtonLook{palette::kDisabled, palette::kDisabledEdge}
                 : gallery::ButtonLook{palette::kPrimary, palette::kPrimaryEdge};
    const std::string text = locked ? icons::kLock : std::to_string(i);
    engine::Button& tile =
        gallery::GameButton(content, "Level " + std::to_string(i), text, {0.0f, 0.0f},
                            {126.0f, 126.0f}, look, locked ? 44.0f : 60.0f);
    tile.SetInteractable(!locked);
    // A tint of all ones leaves the grey of the locked look as it is, so a tile that cannot be
    // pressed is not faded on top of that.
    tile.colors.disabled = engine::Color(1.0f);
    if (done) {
      // Played levels show dark numbers and their stars.
      std::vector<engine::Text*> labels;
      tile.gameObject().GetComponentsInChildren(labels, true);
      // The number is found by the name "label" and darkened to show on the white face. Any other
      // text in the button gets an all-zero colour, which hides it without removing it.
      for (engine::Text* label : labels) {
        label->color =
            label->gameObject().name() == "label" ? palette::kTextDark : engine::Color(0.0f);
      }
      // Added after the loop on purpose: its text is named "stars", so the loop would have hidden
      // it as well.
      Label(tile.transform(), "stars", std::string(icons::kStar) + icons::kStar + icons::kStar,
            {0.0f, -38.0f}, {126.0f, 40.0f}, engine::fonts::kIcons, 24.0f, palette::kCoin,
            TextAnchor::MiddleCenter);
    }
  }
  scroll.SetContent(&content);
  // The view serves as its own viewport, so content is scrolled within the same rect that draws
  // the glass panel.
  scroll.SetViewport(view.rectTransform());
}

void BuildTop(RectTransform& safe) {
  RectTransform& top = Section(safe, "Top", 600.0f, 1.0f);
  BuildTopBar(top);
  Label(top, "Title", "UI GALLERY", {0.0f, 105.0f}, {1000.0f, 110.0f}, engine::fonts::kTitle, 84.0f,
        palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(top, "Subtitle", "Every control of Loftwing on one screen", {0.0f, 32.0f}, {1000.0f, 60.0f},
        engine::fonts::kBody, 40.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.9f),
        TextAnchor::MiddleCenter);

  // Three buttons 310 wide at x -350, 0 and 350 leave gaps of 40 and reach from -505 to 505,
  // inside the band's 1080.
  const glm::vec2 size(310.0f, 140.0f);
  engine::Button& play =
      gallery::GameButton(top, "Play", std::string(icons::kPlay) + "  PLAY", {-350.0f, -80.0f},
                          size, {palette::kPrimary, palette::kPrimaryEdge});
  play.onClick.AddListener([] {
    if (game::PopupManager* popups = game::PopupManager::Instance())
      popups->Show(PopupIdText());
  });
  gallery::GameButton(top, "Gift", std::string(icons::kGift) + "  FREE", {0.0f, -80.0f}, size,
                      {palette::kSuccess, palette::kSuccessEdge});
  engine::Button& locked =
      gallery::GameButton(top, "Locked", std::string(icons::kLock) + "  SHOP", {350.0f, -80.0f},
                          size, {palette::kDisabled, palette::kDisabledEdge});
  locked.SetInteractable(false);
  locked.colors.disabled = engine::Color(1.0f);
  BuildLevelList(top);
}

// The two rows differ in kind: the music slider only writes to the log when it is let go, while
// the vibration switch is tied to the game's setting through SettingsController.
void BuildSettingsCard(RectTransform& bottom) {
  RectTransform& panel =
      *Decor(bottom, "Settings", {0.0f, 165.0f}, {980.0f, 260.0f}, kPanel, 40.0f).rectTransform();

  Label(panel, "music icon", icons::kMusic, {-410.0f, 58.0f}, {80.0f, 80.0f}, engine::fonts::kIcons,
        50.0f, palette::kSecondary, TextAnchor::MiddleCenter);
  Label(panel, "music", "Music", {-250.0f, 58.0f}, {220.0f, 80.0f}, engine::fonts::kBody, 44.0f,
        palette::kTextDark, TextAnchor::MiddleLeft);
  // The slider and its drag component sit on this unseen area, which at 560 by 90 gives a finger
  // more room than the 26-unit track.
  engine::Image& area =
      Shape(panel, "Music slider", {170.0f, 58.0f}, {560.0f, 90.0f}, engine::Color(0.0f));
  RectTransform& track = *Shape(*area.rectTransform(), "track", {0.0f, 0.0f}, {520.0f, 26.0f},
                                engine::HexColor(0xDCE3EA), 13.0f)
                              .rectTransform();
  engine::Image& fill =
      Shape(track, "fill", {0.0f, 0.0f}, {0.0f, 0.0f}, palette::kSecondary, 13.0f);
  // As wide as the track, so that the handle's centre and the end of the fill run over the same
  // 520 units and meet at one point.
  RectTransform& handleArea =
      Box(*area.rectTransform(), "handle area", {0.0f, 0.0f}, {520.0f, 0.0f});
  engine::Image& handle =
      Shape(handleArea, "handle", {0.0f, 0.0f}, {66.0f, 66.0f}, palette::kSecondaryEdge, 33.0f);
  Decor(*handle.rectTransform(), "knob", {0.0f, 3.0f}, {54.0f, 54.0f}, palette::kWhite, 27.0f);
  auto& slider = area.gameObject().AddComponent<engine::Slider>();
  slider.SetFillRect(fill.rectTransform());
  slider.SetHandleRect(handle.rectTransform());
  slider.SetValueWithoutNotify(0.7f);
  auto& drag = area.gameObject().AddComponent<game::SliderDrag>();
  // The listener waits for the end of the drag and not for changes of value, so a drag across the
  // whole track does not flood the log.
  drag.EndDrag.AddListener([](float value) {
    game::Logger::Log("UIGallery", "music left at " + std::to_string(value));
  });

  Label(panel, "vibration icon", icons::kMobile, {-410.0f, -58.0f}, {80.0f, 80.0f},
        engine::fonts::kIcons, 60.0f, palette::kSuccess, TextAnchor::MiddleCenter);
  Label(panel, "vibration", "Vibration", {-250.0f, -58.0f}, {220.0f, 80.0f}, engine::fonts::kBody,
        44.0f, palette::kTextDark, TextAnchor::MiddleLeft);
  // The in-scene settings: the switch shows and keeps the game's vibration setting. Its holder
  // comes into view once the switch is set, so that the controller wires it.
  engine::GameObject& holder =
      Box(panel, "Scene settings", {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
  // The order matters: activating the holder before the switch is assigned would start the
  // controller with nothing to wire.
  holder.SetActive(false);
  auto& settings = holder.AddComponent<game::SettingsController>();
  // The switch hangs on the panel and not on the holder, so turning the holder off and on does not
  // touch it.
  settings.switches.vibrationSetting =
      &game::BuildSwitch(panel, "Vibration switch", {345.0f, -58.0f});
  holder.SetActive(true);
}

void BuildJoystick(RectTransform& bottom) {
  // The joystick component sits on this unseen area, so a drag can start beside the base, which is
  // only 230 across in an area of 640 by 330.
  engine::Image& area =
      Shape(bottom, "Joystick", {0.0f, -135.0f}, {640.0f, 330.0f}, engine::Color(0.0f));
  RectTransform& base = *Shape(*area.rectTransform(), "base", {0.0f, 15.0f}, {230.0f, 230.0f},
                               engine::Color(1.0f, 1.0f, 1.0f, 0.35f), 115.0f)
                             .rectTransform();
  Decor(base, "ring", {0.0f, 0.0f}, {150.0f, 150.0f}, engine::Color(1.0f, 1.0f, 1.0f, 0.25f),
        75.0f);
  // The handle is a child of the base, so its place is measured from the base's centre and it
  // follows when the base moves.
  engine::Image& handle =
      Decor(base, "handle", {0.0f, 0.0f}, {110.0f, 110.0f}, palette::kSecondaryEdge, 55.0f);
  Decor(*handle.rectTransform(), "face", {0.0f, 4.0f}, {100.0f, 100.0f}, palette::kWhite, 50.0f);
  auto& stick = area.gameObject().AddComponent<engine::Joystick>();
  // Keeps a slight deflection, below a tenth, from counting as steering.
  stick.deadZone = 0.1f;
  stick.SetBase(&base);
  stick.SetHandle(handle.rectTransform());
  Label(*area.rectTransform(), "hint", "Drag to steer", {0.0f, -140.0f}, {600.0f, 50.0f},
        engine::fonts::kBody, 34.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
}

// Measured from the centre of a band 620 high, the settings card covers y 35 to 295 and the
// joystick area -300 to 30. Only 5 units lie between them, so moving or enlarging one means
// checking the other.
void BuildBottom(RectTransform& safe) {
  RectTransform& bottom = Section(safe, "Bottom", 620.0f, 0.0f);
  BuildSettingsCard(bottom);
  BuildJoystick(bottom);
}

void BuildRibbon(RectTransform& card, const std::string& title) {
  // The tails are made before the ribbon so that they lie behind it. Each spans 245 to 335 from
  // the middle while the ribbon ends at 280, so 35 units are hidden and 55 stick out; they also
  // hang 24 lower.
  for (float side : {-1.0f, 1.0f})
    Decor(card, "tail", {side * 290.0f, 278.0f}, {90.0f, 96.0f}, palette::kSecondaryEdge, 18.0f);
  engine::Image& ribbon = gallery::Raised(card, "Ribbon", {0.0f, 302.0f}, {560.0f, 124.0f},
                                          {palette::kSecondary, palette::kSecondaryEdge}, 24.0f);
  Label(*ribbon.rectTransform(), "title", title, {0.0f, 6.0f}, {560.0f, 116.0f},
        engine::fonts::kTitle, 68.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
}

GalleryPopup& BuildPopup(RectTransform& canvas) {
  RectTransform& root = Box(canvas, "LevelCompletedPopup", {0.0f, 0.0f}, {0.0f, 0.0f});
  root.Stretch();
  // The popup component covers the whole canvas together with the backdrop, while only the card
  // below is given to the animation. The dimming therefore does not scale with the card.
  auto& popup = root.gameObject().AddComponent<GalleryPopup>();
  popup.animDuration = 0.35f;
  // Out-back in shape: past full size, then settling.
  popup.animCurve = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 2.6f}, {0.65f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  Shape(root, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f}, kDim).rectTransform()->Stretch();

  RectTransform& container = Box(root, "Card", {0.0f, -15.0f}, {760.0f, 600.0f});
  popup.SetAnimContainer(&container);
  // Inside the container, so the shadow moves and scales with the card; made first and 14 units
  // lower, it shows only below the card.
  Shape(container, "shadow", {0.0f, -14.0f}, {760.0f, 600.0f}, engine::Color(0, 0, 0, 0.2f), 40.0f);
  Shape(container, "card", {0.0f, 0.0f}, {760.0f, 600.0f}, palette::kWhite, 40.0f);
  BuildRibbon(container, "NICE FLIGHT!");

  // Each entry packs x, y and size. The middle star is larger and 20 units higher than its
  // neighbours.
  const std::array<glm::vec3, 3> stars = {glm::vec3(-145.0f, 140.0f, 96.0f),
                                          glm::vec3(0.0f, 160.0f, 130.0f),
                                          glm::vec3(145.0f, 140.0f, 96.0f)};
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const glm::vec3 star = stars[i];
    // The star and its shadow pop as one.
    RectTransform& holder = Box(container, "star", {star.x, star.y}, glm::vec2(star.z));
    // The text box is 1.4 times the glyph's size, so the middle star of 130 gets a box of 182 and
    // room around its edges.
    Label(holder, "glyph", icons::kStar, {0.0f, 0.0f}, glm::vec2(star.z * 1.4f),
          engine::fonts::kIcons, star.z, palette::kCoin, TextAnchor::MiddleCenter, true);
    popup.stars[i] = &holder.gameObject();
  }
  Label(container, "distance label", "Distance flown", {0.0f, 45.0f}, {700.0f, 60.0f},
        engine::fonts::kBody, 44.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  Label(container, "distance", "1.2K m", {0.0f, -28.0f}, {700.0f, 110.0f}, engine::fonts::kTitle,
        100.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  gallery::Coin(container, {-75.0f, -112.0f}, 68.0f);
  Label(container, "reward", "+250", {55.0f, -112.0f}, {200.0f, 80.0f}, engine::fonts::kTitle,
        64.0f, palette::kCoinOutline, TextAnchor::MiddleLeft);

  engine::Button& claim =
      gallery::GameButton(container, "Claim", "CLAIM", {0.0f, -212.0f}, {520.0f, 124.0f},
                          {palette::kPrimary, palette::kPrimaryEdge});
  // The listener captures a reference and not a raw pointer, so a press that comes after the popup
  // is gone finds null and does nothing.
  engine::Ref<game::Popup> self(&popup);
  claim.onClick.AddListener([self] {
    if (game::Popup* shown = self.get())
      shown->Hide(false);
  });
  // Centred at (372, 312), almost on the card's upper right corner at (380, 300), so the button
  // overlaps the corner. Closing is left to the PopupCloseButton component, which is given no
  // pointer to the popup here.
  engine::Button& close = gallery::RoundButton(container, "Close", icons::kTimes, {372.0f, 312.0f},
                                               96.0f, {palette::kDanger, palette::kDangerEdge});
  close.gameObject().AddComponent<game::PopupCloseButton>();
  return popup;
}

void BuildGallery(engine::Scene& scene) {
  engine::Runtime& runtime = scene.runtime();
  gallery::ConnectPainter(runtime);
  // The managers come first, so that they exist when the widgets made below look for them through
  // Instance.
  scene.CreateObject("EventManager").AddComponent<game::EventManager>();
  scene.CreateObject("UIAnimationManager").AddComponent<game::UIAnimationManager>();
  auto& popups = scene.CreateObject("PopupManager").AddComponent<game::PopupManager>();

  engine::Canvas& canvas = engine::Canvas::Create(runtime, "GalleryCanvas");
  canvas.gameObject().AddComponent<engine::CanvasScaler>();
  RectTransform& root = *canvas.rectTransform();
  gallery::SkyBackdrop(root, 4.0f);

  RectTransform& safe = Box(root, "SafeArea", {0.0f, 0.0f}, {0.0f, 0.0f});
  safe.Stretch();
  safe.gameObject().AddComponent<game::AdjustRectTransformForSafeArea>();
  // The popup's parent is the root and not the safe area, so that its backdrop also dims the
  // margins outside that area.
  GalleryPopup& popup = BuildPopup(root);
  BuildTop(safe);
  BuildBottom(safe);
  // The call does two things: it puts its band on the screen and returns the entry of a popup,
  // which cannot be opened by id unless it is added here.
  popups.popupInfos.push_back(BuildWidgetBand(safe, root));
  // The same id as the cog button in the top bar sends; with another one that press would find no
  // popup.
  popups.popupInfos.push_back(
      {std::string(game::Name(game::PopupId::settings)), &game::BuildSettingsPopup(root)});
  popups.popupInfos.push_back({game::StatisticsPopup::kPopupId, &game::BuildStatisticsPopup(root)});
  // The popup is drawn over everything else.
  popup.transform().SetAsLastSibling();
  popups.popupInfos.push_back({PopupIdText(), &popup});
  // By the time the director's wait is over, the popup it asks for has been entered in the list.
  scene.CreateObject("GalleryDirector").AddComponent<GalleryDirector>();
}

}  // namespace

void RegisterUiGalleryScene(engine::Runtime& runtime) {
  // The key belongs to game::widgets and is shared with other code, so a cloud that is already
  // registered under it stays in use and this builder is passed over.
  if (!runtime.templates().IsRegistered(gallery::kSkyCloudTemplate))
    runtime.templates().Register(gallery::kSkyCloudTemplate, BuildCloudTemplate);
  RegisterGalleryFeedbackTemplate(runtime);
  runtime.scenes().Register(kUiGallerySceneName, BuildGallery);
}

}  // namespace loftwing::app
