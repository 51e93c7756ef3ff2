/*
 * Builds the object trees of the home screen and the level bar in code, then hands pointers to
 * their parts to the components that run them. BuildLevelBar comes first, because the containers
 * it returns reach BuildHomeScreen through HomeBars and end up in the menu system's list.
 * BuildHomeScreen lays out pages, bottom bar, star counter, version label and side menus on one
 * canvas, gathering the bar buttons in a shared list on the way, and leaves that canvas inactive.
 * AddDesktopKeys is separate and needs only the game controller, which it looks up again at each
 * key press.
 */
#include "app/home_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/economy_setup.h"
#include "app/version.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flight/camera/canvas_camera_updater.h"
#include "game/flow/game_controller.h"
#include "game/framework/popups/popup_back_key.h"
#include "game/framework/popups/popup_manager.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/progression/challenges/challenge_controller.h"
#include "game/progression/leaderboard/leaderboard_controller.h"
#include "game/progression/powerup_ui/powerup_ui_controller.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/ui/feature_progress/feature_progress_ui.h"
#include "game/ui/game_widgets.h"
#include "game/ui/leaderboard/leaderboard_page.h"
#include "game/ui/level_end/end_game_canvas.h"
#include "game/ui/maps/level_progress_controller.h"
#include "game/ui/menu/action_menu.h"
#include "game/ui/menu/bottombar_button.h"
#include "game/ui/menu/btn_play.h"
#include "game/ui/menu/level_bar.h"
#include "game/ui/menu/menu_system.h"
#include "game/ui/menu/menu_system_ui_controller.h"
#include "game/ui/menu/restart_button.h"
#include "game/ui/menu/setting_button.h"
#include "game/ui/menu/settings_button.h"
#include "game/ui/menu/version_button.h"
#include "game/ui/screens/challenge_list.h"
#include "game/ui/spinner/spinner_screens.h"
#include "game/ui/top_bar/coin_container.h"

namespace loftwing::app {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using game::widgets::Label;
namespace palette = game::widgets::palette;
namespace icons = game::widgets::icons;
namespace fonts = engine::fonts;

// Sizes and offsets here are in the canvas scaler's reference units, not device pixels, so the
// bottom bar and its three buttons are derived from the reference width.
constexpr float kScreenWidth = engine::CanvasScaler::kReferenceResolution.x;
constexpr float kTopBarHeight = 130.0f;
constexpr float kBottomBarHeight = 210.0f;
constexpr float kSideButton = 130.0f;
constexpr float kBarButton = 110.0f;
// A level's restart and settings buttons hang below the flight's speed and distance pills, whose
// cards reach 280 below the top; the settings' slide-out opens below them.
constexpr float kLevelButtonsTop = 300.0f;
constexpr engine::Color kBottomBar = engine::HexColor(0x23303D);
constexpr engine::Color kBottomButton = engine::HexColor(0x32475B);
// Alpha is zero, so a shape in this colour shows nothing and serves only for the area it covers.
constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.0f};
constexpr const char* kVolume = "\xEF\x80\xA8";
constexpr const char* kList = "\xEF\x80\xBA";

// A rectangle anchored at `anchor` of its parent (0..1 each way), its pivot there too.
RectTransform& Anchored(RectTransform& parent, const char* name, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size) {
  RectTransform& rect = RectTransform::Create(parent.gameObject().runtime(), name, &parent);
  // Both anchors are the same point, so the size delta is the full size, and the position runs
  // from that point of the parent to the same point of this rectangle. With anchor (1, 1) and
  // position (-24, -300), the top right corner lies 24 left of the parent's right edge and 300
  // below its top.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

engine::Button& BarButton(RectTransform& parent, const char* name, const char* icon, glm::vec2 at) {
  return game::widgets::RoundButton(parent, name, icon, at, kBarButton,
                                    {palette::kSecondary, palette::kSecondaryEdge});
}

// The slide-out settings of the level bar, under the gear at `gear`.
void BuildSlideOut(RectTransform& bar, engine::Button& gear) {
  // The root fills the bar, so the entries' offsets below count from the same top right corner as
  // the gear's own slot.
  RectTransform& root = RectTransform::Create(bar.gameObject().runtime(), "SlideOut", &bar);
  root.Stretch();
  auto& slideOut = root.gameObject().AddComponent<game::SettingsButton>();
  slideOut.settingsBtn = &gear;
  RectTransform& closer = RectTransform::Create(bar.gameObject().runtime(), "Backdrop", &root);
  closer.Stretch();
  slideOut.blackBGButton = &closer.gameObject().AddComponent<engine::Button>();
  engine::Image& backdrop =
      game::widgets::Shape(closer, "Shade", {0.0f, 0.0f}, {0.0f, 0.0f}, kBackdrop);
  // The shade is created with a zero size; this stretch over the closer is what gives it an area.
  backdrop.rectTransform()->Stretch();
  slideOut.blackBG = &backdrop;
  struct Entry {
    const char* name;
    const char* icon;
    game::SettingRole role;
  };
  const Entry entries[] = {{"settingVibration", icons::kMobile, game::SettingRole::vibration},
                           {"settingSound", kVolume, game::SettingRole::soundFX},
                           {"settingMusic", icons::kMusic, game::SettingRole::musicFX},
                           {"settingHome", icons::kHome, game::SettingRole::returnToHome}};
  // The first entry starts 20 below the gear: -(300 + 110 + 20) = -430. Each step goes down by 110
  // + 24 = 134, so the four entries hang at -430, -564, -698 and -832.
  float y = -(kLevelButtonsTop + kBarButton + 20.0f);
  for (const Entry& entry : entries) {
    RectTransform& slot =
        Anchored(root, entry.name, {1.0f, 1.0f}, {-24.0f, y}, glm::vec2(kBarButton));
    engine::Button& button = BarButton(slot, entry.name, entry.icon, {0.0f, 0.0f});
    auto& toggle = button.gameObject().AddComponent<game::SettingButton>();
    toggle.role = entry.role;
    toggle.btn = &button;
    // The way home is an action with no on or off state, so it gets no cross and its offImg keeps
    // the default. Code that reads offImg must allow for that.
    if (entry.role != game::SettingRole::returnToHome) {
      engine::Text& off =
          Label(button.transform(), "off", icons::kTimes, {34.0f, -34.0f}, glm::vec2(60.0f),
                fonts::kIcons, 40.0f, palette::kDanger, TextAnchor::MiddleCenter);
      toggle.offImg = &off.gameObject();
    }
    // The two lists grow together, one entry per setting in the same order: this one holds the
    // slot objects, the next the named buttons inside them.
    slideOut.settingButtons.emplace_back(slot.gameObject());
    slideOut.entryButtons.push_back({entry.name, &button});
    y -= kBarButton + 24.0f;
  }
}

// The page's bottom-bar button, one third of the bar's width at `slot` (0, 1, 2).
game::BottombarButton& BuildBottomButton(RectTransform& bar, int slot, game::ScreenID page,
                                         const char* icon) {
  const float width = kScreenWidth / 3.0f;
  // Positions count from the bar's centre, so slots 0, 1 and 2 land at -width, 0 and +width. A
  // fourth page would need a new divisor as well as a new centre slot.
  const float x = (static_cast<float>(slot) - 1.0f) * width;
  const std::string name(game::Name(page));
  engine::Image& face =
      game::widgets::Shape(bar, "bottombar_" + name, {x, 0.0f},
                           {width - 16.0f, kBottomBarHeight - 30.0f}, kBottomButton, 30.0f);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  // The face is at once the button's graphic and the entry's bgColor, so both components work on
  // the same image.
  button.SetTargetGraphic(&face);
  auto& entry = face.gameObject().AddComponent<game::BottombarButton>();
  entry.button = &button;
  entry.bgColor = &face;
  RectTransform& faceRect = *face.rectTransform();
  // No shadow: the icon rises with its page, and a shadow would stay behind.
  entry.icon = &Label(faceRect, "icon", "", {0.0f, 0.0f}, glm::vec2(110.0f), fonts::kIcons, 80.0f,
                      palette::kWhite, TextAnchor::MiddleCenter);
  entry.nameTxt = &Label(faceRect, "name", "", {0.0f, -58.0f}, {width, 50.0f}, fonts::kTitle, 40.0f,
                         palette::kWhite, TextAnchor::MiddleCenter);
  // The badge's centre is 60 in from the edge of the button's third. Its right side is then at
  // width / 2 - 28, while the face, 16 narrower than the third, ends at width / 2 - 8, which
  // leaves a margin of 20.
  engine::Image& badge = game::widgets::Decor(faceRect, "badge", {width * 0.5f - 60.0f, 60.0f},
                                              glm::vec2(64.0f), palette::kDanger, 32.0f);
  entry.notificationContainer = &badge.gameObject();
  entry.textNotificationCount =
      &Label(*badge.rectTransform(), "count", "", {0.0f, 2.0f}, glm::vec2(64.0f), fonts::kTitle,
             40.0f, palette::kWhite, TextAnchor::MiddleCenter);
  // Setup comes after the fields are assigned, since the icon and name labels were created empty
  // and their contents are passed in here.
  entry.Setup(name, icon);
  return entry;
}

// Adds one item to a side menu, `y` being measured from the menu's top. The menu's anchors must be
// set beforehand, as the item takes its side from them. The button is also appended to `logged`,
// and BuildSideMenus relies on exactly one entry per item.
game::ActionMenuItem& SideItem(RectTransform& menu, game::ActionMenuItemId id, const char* icon,
                               float y, std::vector<game::LayoutButton>& logged) {
  const std::string name = std::string("actionMenu_") + game::Name(id);
  // The 24 gap has to point into the screen: +24 from the left edge for the left menu, -24 from
  // the right edge for the right one.
  const float side = menu.anchorMin().x < 0.5f ? 1.0f : -1.0f;
  RectTransform& slot = Anchored(menu, name.c_str(), {menu.anchorMin().x, 1.0f}, {side * 24.0f, y},
                                 glm::vec2(kSideButton));
  engine::Button& button = game::widgets::RoundButton(slot, name, icon, {0.0f, 0.0f}, kSideButton,
                                                      {palette::kPrimary, palette::kPrimaryEdge});
  auto& item = slot.gameObject().AddComponent<game::ActionMenuItem>();
  item.btnSelect = &button;
  item.itemId = id;
  logged.push_back({name, &button});
  return item;
}

// The side menus: settings on the left, the trophy (leaderboard) and challenges on the right.
// The game has no shop and no daily reward, so neither has an item.
float BuildSideMenus(RectTransform& home, std::vector<game::LayoutButton>& logged) {
  // Holds the longer of the two menus' entrance times, which the caller uses as a delay.
  float slowest = 0.0f;
  for (float anchorX : {0.0f, 1.0f}) {
    RectTransform& menu = RectTransform::Create(home.gameObject().runtime(),
                                                anchorX < 0.5f ? "LeftMenu" : "RightMenu", &home);
    // Each menu is a full-height strip on its screen edge: the vertical anchors span 0 to 1, so
    // the zero height in the size delta adds nothing. Its width of 130 + 48 leaves 24 on both
    // sides of a button.
    menu.SetAnchors({anchorX, 0.0f}, {anchorX, 1.0f});
    menu.SetPivot({anchorX, 0.5f});
    menu.SetSizeDelta({kSideButton + 48.0f, 0.0f});
    // The first item hangs 40 below the top bar, at -(130 + 40) = -170. The second one on the
    // right follows at -170 - 130 - 30 = -330.
    const float top = -(kTopBarHeight + 40.0f);
    // The list may already hold other buttons, so only its growth counts as this menu's items.
    // Starting with the version button alone, the left menu goes from 1 to 2 entries and counts
    // one item, the right from 2 to 4 and counts two.
    const std::size_t before = logged.size();
    if (anchorX < 0.5f) {
      SideItem(menu, game::ActionMenuItemId::settings, icons::kCog, top, logged);
    } else {
      SideItem(menu, game::ActionMenuItemId::trophy, icons::kTrophy, top, logged);
      SideItem(menu, game::ActionMenuItemId::challenge, icons::kFlag, top - kSideButton - 30.0f,
               logged);
    }
    auto& controller = menu.gameObject().AddComponent<game::ActionMenuController>();
    controller.menuPosition = anchorX < 0.5f ? game::MenuPosition::left : game::MenuPosition::right;
    // The items come in one after another.
    slowest = std::max(slowest,
                       controller.animationDuration * static_cast<float>(logged.size() - before));
  }
  return slowest;
}

// Pointers into the object tree that BuildPages creates; the struct owns none of them.
struct Pages {
  engine::PagedScrollView* view = nullptr;
  RectTransform* leaderboard = nullptr;
  RectTransform* map = nullptr;
  RectTransform* challenges = nullptr;
};

Pages BuildPages(RectTransform& home) {
  engine::Image& frame = game::widgets::Shape(home, "Pages", {0.0f, 0.0f}, {0.0f, 0.0f}, kBackdrop);
  RectTransform& viewport = *frame.rectTransform();
  viewport.Stretch();
  // The viewport keeps clear of the fixed bars: 210 at the bottom and 130 at the top.
  viewport.SetOffsetMin({0.0f, kBottomBarHeight});
  viewport.SetOffsetMax({0.0f, -kTopBarHeight});
  auto& view = frame.gameObject().AddComponent<engine::PagedScrollView>();
  RectTransform& content = RectTransform::Create(home.gameObject().runtime(), "Content", &viewport);
  auto page = [&content](const char* name) {
    return &RectTransform::Create(content.gameObject().runtime(), name, &content);
  };
  // Braced initialisers are evaluated left to right, so the pages are created as leaderboard,
  // home, challenges. The bottom bar's buttons and the per-page button lists in BuildHomeScreen
  // follow the same order; change all three together.
  Pages pages{&view, page("LeaderboardPage"), page("HomePage"), page("ChallengePage")};
  // The content is handed over once its three pages exist.
  view.SetContent(&content);
  return pages;
}

}  // namespace

// Builds the caption and the buttons as two separate containers, so each can be shown or hidden by
// itself. Both are returned as pointers to components that belong to their objects under `bars`,
// and must not be deleted by the caller.
std::vector<game::SettingsContainer*> BuildLevelBar(engine::Transform& bars) {
  engine::Runtime& runtime = bars.gameObject().runtime();
  RectTransform& root = RectTransform::Create(runtime, "LevelBar", &bars);
  root.Stretch();
  auto& caption = root.gameObject().AddComponent<game::LevelInfoContainer>();
  RectTransform& captionBox =
      Anchored(root, "LevelCaption", {0.5f, 1.0f}, {0.0f, -16.0f}, {360.0f, 84.0f});
  caption.levelText = &Label(captionBox, "text", "", {0.0f, 0.0f}, {360.0f, 84.0f}, fonts::kTitle,
                             60.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  // The container is the caption's own box, not the root that carries the component, because the
  // root is also the parent of the level's settings.
  caption.container = &captionBox.gameObject();

  RectTransform& holder = RectTransform::Create(runtime, "LevelSettings", &root);
  holder.Stretch();
  auto& settings = holder.gameObject().AddComponent<game::SettingsContainer>();
  RectTransform& buttons = RectTransform::Create(runtime, "Buttons", &holder);
  buttons.Stretch();
  settings.container = &buttons.gameObject();
  // Restart sits left of the gear: -24 - 110 - 20 = -154 puts its right edge 20 from the gear's
  // left edge.
  RectTransform& restartSlot =
      Anchored(buttons, "Restart", {1.0f, 1.0f}, {-24.0f - kBarButton - 20.0f, -kLevelButtonsTop},
               glm::vec2(kBarButton));
  engine::Button& restart = BarButton(restartSlot, "buttonRestart", icons::kRedo, {0.0f, 0.0f});
  restart.gameObject().AddComponent<game::RestartButton>().btnRestart = &restart;
  RectTransform& gearSlot = Anchored(buttons, "Settings", {1.0f, 1.0f}, {-24.0f, -kLevelButtonsTop},
                                     glm::vec2(kBarButton));
  engine::Button& gear = BarButton(gearSlot, "buttonSettings", icons::kCog, {0.0f, 0.0f});
  // The slide-out needs the finished gear, and it goes under the same object as the buttons, so it
  // belongs to the container that is hidden with them.
  BuildSlideOut(buttons, gear);
  buttons.gameObject().AddComponent<game::LayoutOnShow>().buttons = {{"buttonRestart", &restart},
                                                                     {"buttonSettings", &gear}};
  // Hidden until a level starts.
  caption.SetShown(false);
  settings.SetShown(false);
  return {&caption, &settings};
}

// The level pieces must be built before this call. Entries of `levelBars` must not be null, since
// each is dereferenced below; `endGame` may be null and is then skipped. The other two pointers
// are passed on unchecked.
HomeScreen BuildHomeScreen(engine::Scene& scene, const HomeBars& levelPieces) {
  engine::Runtime& runtime = scene.runtime();
  engine::Canvas& canvas = ScreenCanvas(runtime, "Home", kHomeCanvasOrder);
  // Bound to whichever camera is current, never to one of a level screen that is gone.
  canvas.gameObject().AddComponent<game::CanvasCameraUpdater>();
  RectTransform& home = *canvas.rectTransform();
  game::widgets::SkyBackdrop(home, 3.0f);
  // Collects the version button and the side menu items, and is moved into the layout component
  // near the end, so nothing may be added after that.
  std::vector<game::LayoutButton> bars;

  const Pages pages = BuildPages(home);
  auto& ui = canvas.gameObject().AddComponent<game::MenuSystemUIController>();
  ui.scrollSnap = pages.view;
  ui.coinContainer = levelPieces.coins;
  ui.selectedColor = palette::kPrimary;

  // The leaderboard page.
  pages.leaderboard->Stretch();
  ui.leaderboardController = &game::BuildLeaderboardPage(*pages.leaderboard);
  ui.leaderboardController->flagCount = game::LeaderboardFlagCount();

  // The home page: the level map's place, the wheel and the feature gauge, the play button.
  RectTransform& map = *pages.map;
  ui.levelProgressController = &game::BuildLevelMap(
      game::widgets::Box(map, "LevelMapSlot", {0.0f, 260.0f}, {1000.0f, 900.0f}));
  game::SpinnerButton& wheel = game::BuildSpinnerButton(map, {-300.0f, -260.0f});
  game::BuildFeatureGauge(map, {250.0f, -260.0f});
  engine::Button& playButton =
      game::widgets::GameButton(map, "btnPlay", "PLAY", {0.0f, -560.0f}, {620.0f, 170.0f},
                                {palette::kSuccess, palette::kSuccessEdge}, 80.0f);
  auto& play = playButton.gameObject().AddComponent<game::BtnPlay>();
  play.levelBtn = &playButton;
  // The level number is a child of the page, not of the play button, and sits above it; the play
  // component fills a label outside its own object.
  play.textInfo = &Label(map, "LevelNumber", "", {0.0f, -420.0f}, {620.0f, 90.0f}, fonts::kTitle,
                         70.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  ui.btnPlay = &play;

  // The challenges page.
  pages.challenges->Stretch();
  ui.challengeController = &game::BuildChallengeList(*pages.challenges);
  // One list per page, in the pages' order: the leaderboard and the challenges contribute none,
  // the home page two. The wheel's button is read here, so the wheel has to be built earlier.
  ui.pageButtons = {{}, {{"btnPlay", &playButton}, {"spinnerButton", wheel.spinnerButton}}, {}};

  // The bottom bar: one button per page.
  RectTransform& bottom =
      Anchored(home, "BottomBar", {0.5f, 0.0f}, {0.0f, 0.0f}, {kScreenWidth, kBottomBarHeight});
  game::widgets::Decor(bottom, "bar", {0.0f, 0.0f}, {kScreenWidth, kBottomBarHeight}, kBottomBar);
  // Same order as the pages in the scroll view, since a button's place in this list is also its
  // slot and its index in bottombarButtons.
  const std::pair<game::ScreenID, const char*> bottomPages[] = {
      {game::ScreenID::Leaderboard, icons::kTrophy},
      {game::ScreenID::Home, icons::kHome},
      {game::ScreenID::Challenge, kList}};
  int slot = 0;
  for (const auto& [page, icon] : bottomPages) {
    game::BottombarButton& entry = BuildBottomButton(bottom, slot++, page, icon);
    ui.bottombarButtons.emplace_back(entry);
  }

  // The star counter at the top, where a won level's stars fly to.
  RectTransform& stars = Anchored(home, "Stars", {0.5f, 1.0f}, {0.0f, -14.0f}, {240.0f, 88.0f});
  game::widgets::Decor(stars, "face", {0.0f, 0.0f}, {240.0f, 88.0f},
                       engine::Color{1.0f, 1.0f, 1.0f, 0.94f}, 44.0f);
  engine::Text& starIcon = Label(stars, "star", icons::kStar, {-70.0f, 2.0f}, glm::vec2(80.0f),
                                 fonts::kIcons, 58.0f, palette::kCoin, TextAnchor::MiddleCenter);
  engine::Text& starCount =
      Label(stars, "count", "0", {30.0f, 2.0f}, {140.0f, 80.0f}, fonts::kTitle, 54.0f,
            palette::kTextDark, TextAnchor::MiddleCenter);

  // The version, over the bottom bar's left end.
  RectTransform& versionSlot =
      Anchored(home, "Version", {0.0f, 0.0f}, {16.0f, kBottomBarHeight + 8.0f}, {200.0f, 60.0f});
  auto& versionButton = versionSlot.gameObject().AddComponent<engine::Button>();
  auto& version = versionSlot.gameObject().AddComponent<game::VersionButton>();
  version.version = kVersion;
  version.btn = &versionButton;
  version.versionTxt = &Label(versionSlot, "text", "", {0.0f, 0.0f}, {200.0f, 60.0f}, fonts::kBody,
                              36.0f, palette::kWhite, TextAnchor::MiddleLeft, true);
  bars.push_back({"buttonVersion", &versionButton});

  // Has to run before the list is moved away, as it appends the side items to it and returns how
  // long they take to come in.
  const float sideMenusSeconds = BuildSideMenus(home, bars);
  auto& layout = canvas.gameObject().AddComponent<game::LayoutOnShow>();
  layout.buttons = std::move(bars);
  // Waits out the longer side menu's entrance, so that the buttons have had time to reach their
  // places.
  layout.delay = sideMenusSeconds;

  // Added last, when the parts it points to exist: the page controller, the star counter and the
  // level pieces.
  auto& menu = canvas.gameObject().AddComponent<game::MenuSystem>();
  menu.menuSystemUIController = &ui;
  for (game::SettingsContainer* bar : levelPieces.levelBars)
    menu.levelBars.emplace_back(*bar);
  menu.powerupBar = levelPieces.powerupBar;
  if (levelPieces.endGame != nullptr)
    menu.hiddenAtHome.push_back(levelPieces.endGame->panel);
  menu.starCount = &starCount;
  // The target is the star icon's object, not the whole counter, so the flying stars end on the
  // icon.
  menu.starTarget = &starIcon.gameObject();
  menu.flightLayer = &home.gameObject();
  // Shown by the game controller when the game starts on it.
  canvas.gameObject().SetActive(false);
  // Both pointers are to components that live on the scene's objects, so they hold only as long as
  // those objects do.
  return {&menu, &wheel};
}

void AddDesktopKeys(engine::Scene& scene, game::GameController& controller) {
  // The callback may be called when the controller is already gone, so it captures a Ref and
  // checks it on each call instead of keeping a plain reference.
  engine::Ref<game::GameController> flow(controller);
  scene.CreateObject("DesktopKeys").AddComponent<game::PopupBackKey>().nothingOpen = [flow] {
    // The key does nothing without a controller, without a current level screen, or while the menu
    // is shown, because there is then no level to quit.
    const game::GameController* game = flow.get();
    if (game == nullptr || game->currentLevelScreen() == nullptr || game->MenuShown())
      return;
    // The popup manager is looked up at the time of the key press, and the key is ignored if there
    // is none.
    if (game::PopupManager* popups = game::PopupManager::Instance())
      popups->Show(std::string(game::Name(game::PopupId::level_quit)));
  };
}

}  // namespace loftwing::app
