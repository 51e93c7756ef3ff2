/*
 * Builds the settings and statistics popups as widget trees on a popup canvas and returns the
 * popup component of each. A builder makes the frame, adds the component, then fills the card from
 * the top down, lowering y row by row and storing the controls in the component's fields. The
 * popup classes reach the controls through those fields, so a control that is not stored there is
 * unknown to them. Card coordinates start at the centre, with y growing upwards.
 */
#include "game/ui/settings/settings_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/popups/popup_close_button.h"
#include "game/framework/sound/button_sound.h"
#include "game/services/consent/gdpr_changer.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/settings/language_setting.h"
#include "game/ui/settings/settings_popup.h"
#include "game/ui/settings/statistics_popup.h"
#include "game/ui/widgets/toggle_switch.h"

namespace loftwing::game {
namespace {

namespace palette = widgets::palette;
namespace fonts = engine::fonts;
using engine::TextAnchor;

// Font Awesome glyphs the shared look does not name.
constexpr const char* kVolumeUp = "\xEF\x80\xA8";
constexpr const char* kGamepad = "\xEF\x84\x9B";
constexpr const char* kArrowsVertical = "\xEF\x81\xBD";
constexpr const char* kTextHeight = "\xEF\x80\xB4";
constexpr const char* kShield = "\xEF\x84\xB2";
constexpr const char* kMinus = "\xEF\x81\xA8";
constexpr const char* kEye = "\xEF\x81\xAE";
constexpr const char* kBarChart = "\xEF\x82\x80";
constexpr const char* kChevronRight = "\xEF\x81\x94";
constexpr const char* kRoad = "\xEF\x80\x98";
constexpr const char* kDatabase = "\xEF\x87\x80";
constexpr const char* kArrowUp = "\xEF\x81\xA2";
constexpr const char* kGlobe = "\xEF\x82\xAC";

// The height is matched to the rows. They run from y 630 down to -450, and the privacy button at
// -660 has its top edge at -595; another row at -570 would run into it.
constexpr glm::vec2 kCard{940.0f, 1600.0f};
constexpr glm::vec2 kStatisticsCard{940.0f, 1400.0f};
constexpr glm::vec2 kSwitch{150.0f, 78.0f};
constexpr float kKnob = 62.0f;
constexpr float kRowStep = 120.0f;
// Columns on a card reaching from -470 to 470: icons span -425 to -335, captions -320 to 120, and
// controls are centred at 280, so a control may be up to 320 wide before it meets its caption.
constexpr float kIconX = -380.0f;
constexpr float kControlX = 280.0f;
constexpr float kStepButton = 84.0f;
constexpr engine::Color kRule = engine::HexColor(0xE3E8EE);
constexpr const char* kClickSound = "button-click";
// The statistics' numbers end at the card's right margin, a little lower than their captions:
// the title font sits higher in its box than the body font.
constexpr glm::vec2 kValueCenter{260.0f, -8.0f};
// With the centre at 260 the 300 wide box ends at 410, the same x as the right end of the rule.
constexpr glm::vec2 kValueSize{300.0f, 90.0f};

// An icon and a caption at the left of a row; the row's control goes at kControlX.
void RowCaption(engine::RectTransform& card, const char* icon, const char* caption, float y,
                engine::Color iconColor) {
  widgets::Label(card, caption, icon, {kIconX, y}, {90.0f, 90.0f}, fonts::kIcons, 54.0f, iconColor,
                 TextAnchor::MiddleCenter);
  widgets::Label(card, std::string(caption) + " caption", caption, {-100.0f, y}, {440.0f, 90.0f},
                 fonts::kBody, 44.0f, palette::kTextDark, TextAnchor::MiddleLeft);
}

ToggleSwitch& SwitchRow(engine::RectTransform& card, const char* icon, const char* caption, float y,
                        engine::Color iconColor) {
  RowCaption(card, icon, caption, y, iconColor);
  return BuildSwitch(card, std::string(caption) + " switch", {kControlX, y});
}

// Starts empty: the text is set when the statistics popup fills its fields. Right alignment lines
// up the ends of numbers of different length.
engine::Text& ValueLabel(engine::RectTransform& card, const std::string& name, float y) {
  return widgets::Label(card, name, "", {kValueCenter.x, y + kValueCenter.y}, kValueSize,
                        fonts::kTitle, 44.0f, palette::kTextDark, TextAnchor::MiddleRight);
}

engine::Text& StatisticRow(engine::RectTransform& card, const char* icon, const char* caption,
                           float y, engine::Color iconColor) {
  RowCaption(card, icon, caption, y, iconColor);
  return ValueLabel(card, std::string(caption) + " value", y);
}

engine::Button& StepButton(engine::RectTransform& card, const char* name, const char* icon, float x,
                           float y) {
  engine::Button& button = widgets::RoundButton(card, name, icon, {x, y}, kStepButton,
                                                {palette::kSecondary, palette::kSecondaryEdge});
  button.gameObject().AddComponent<ButtonSound>().soundId = kClickSound;
  return button;
}

}  // namespace

ToggleSwitch& BuildSwitch(engine::Transform& parent, const std::string& name, glm::vec2 center) {
  engine::Image& track =
      widgets::Shape(parent, name, center, kSwitch, palette::kDisabled, kSwitch.y * 0.5f);
  // The knob starts at -travel, and handleXOffset gets the same distance. (150 - 78) / 2 = 36 puts
  // the knob's centre on the centre of the track's rounded end, so the gap around it is an even 8.
  const float travel = (kSwitch.x - kSwitch.y) * 0.5f;
  engine::Image& knob = widgets::Decor(*track.rectTransform(), "knob", {-travel, 0.0f},
                                       glm::vec2(kKnob), palette::kWhite, kKnob * 0.5f);
  // The pieces above are drawn in the off look; a settings view sets the stored value later, in
  // its Refresh.
  auto& toggle = track.gameObject().AddComponent<ToggleSwitch>();
  toggle.handle = &knob.gameObject();
  toggle.handleXOffset = travel;
  toggle.BGImg = &track;
  toggle.onBGImg.color = palette::kSuccess;
  toggle.offBGImg.color = palette::kDisabled;
  return toggle;
}

// The popup's own OnShowing adds the listeners and fills in the values, so the captions given here
// for sensitivity and quality are placeholders until the first show. The close, privacy and
// language buttons get no listener from SettingsPopup; the language and privacy ones carry
// components of their own.
SettingsPopup& BuildSettingsPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "Settings", kCard, "SETTINGS",
                                     {palette::kSecondary, palette::kSecondaryEdge});
  engine::RectTransform& card = *frame.card;
  auto& popup = AddPopup<SettingsPopup>(frame);

  // The first row's centre lies 170 below the card's top edge, leaving room for the title: 800 -
  // 170 = 630.
  float y = kCard.y * 0.5f - 170.0f;
  popup.switches.musicFxSetting =
      &SwitchRow(card, widgets::icons::kMusic, "Music", y, palette::kSecondary);
  y -= kRowStep;
  popup.switches.soundFxSetting =
      &SwitchRow(card, kVolumeUp, "Sound effects", y, palette::kPrimary);
  y -= kRowStep;
  popup.switches.vibrationSetting =
      &SwitchRow(card, widgets::icons::kMobile, "Vibration", y, palette::kSuccess);
  // Two half steps around the rule keep the rows on the same 120 grid: vibration at 390, rule at
  // 330, sensitivity at 270.
  y -= kRowStep * 0.5f;
  widgets::Decor(card, "rule", {0.0f, y}, {kCard.x - 120.0f, 4.0f}, kRule, 2.0f);
  y -= kRowStep * 0.5f;

  RowCaption(card, kGamepad, "Sensitivity", y, palette::kSecondaryEdge);
  // The 84 wide buttons at 165 and 395 leave 207 to 353 free, which the 150 wide value box fills
  // almost exactly; widen one and the others have to move.
  popup.sensitivityDown = &StepButton(card, "Sensitivity down", kMinus, kControlX - 115.0f, y);
  popup.sensitivityTxt =
      &widgets::Label(card, "Sensitivity value", "1.00x", {kControlX, y}, {150.0f, 90.0f},
                      fonts::kTitle, 44.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  popup.sensitivityUp =
      &StepButton(card, "Sensitivity up", widgets::icons::kPlus, kControlX + 115.0f, y);
  y -= kRowStep;
  popup.invertPitchSetting =
      &SwitchRow(card, kArrowsVertical, "Invert pitch", y, palette::kSecondaryEdge);
  y -= kRowStep;
  popup.largerTextSetting =
      &SwitchRow(card, kTextHeight, "Larger text", y, palette::kSecondaryEdge);
  y -= kRowStep;
  popup.switches.ghostSetting =
      &SwitchRow(card, widgets::icons::kPlane, "Best flight ghost", y, palette::kSecondaryEdge);
  y -= kRowStep;
  RowCaption(card, kEye, "Quality", y, palette::kSecondaryEdge);
  engine::Button& quality =
      widgets::GameButton(card, "Quality choice", "AUTO", {kControlX, y}, {230.0f, 90.0f},
                          {palette::kSecondary, palette::kSecondaryEdge}, 44.0f);
  quality.gameObject().AddComponent<ButtonSound>().soundId = kClickSound;
  popup.renderQualitySetting = &quality;
  y -= kRowStep;
  RowCaption(card, kBarChart, "Statistics", y, palette::kPrimary);
  popup.buttonStatistics = &StepButton(card, "Statistics", kChevronRight, kControlX, y);
  y -= kRowStep;
  RowCaption(card, kGlobe, "Language", y, palette::kSecondaryEdge);
  popup.languageSetting = &BuildLanguageButton(card, {kControlX, y});

  // The caption's box ends short of the icon, so that larger text never runs over it.
  engine::Button& privacy =
      PopupButton(card, "Privacy", "", {0.0f, -kCard.y * 0.5f + 140.0f}, {640.0f, 130.0f},
                  {palette::kSecondary, palette::kSecondaryEdge});
  // Centred at 45 and 480 wide, the box begins at -195, ten to the right of the icon's box, which
  // ends at -205.
  widgets::Label(privacy.transform(), "caption", "PRIVACY OPTIONS", {45.0f, 4.0f}, {480.0f, 110.0f},
                 fonts::kTitle, 56.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  widgets::Label(privacy.transform(), "icon", kShield, {-250.0f, 4.0f}, {90.0f, 100.0f},
                 fonts::kIcons, 56.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  privacy.gameObject().AddComponent<GDPRChanger>();
  popup.buttonPrivacy = &privacy;
  popup.buttonClose = &AddCloseButton(card);
  return popup;
}

StatisticsPopup& BuildStatisticsPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "Statistics", kStatisticsCard, "STATISTICS",
                                     {palette::kPrimary, palette::kPrimaryEdge});
  engine::RectTransform& card = *frame.card;
  auto& popup = AddPopup<StatisticsPopup>(frame);

  float y = kStatisticsCard.y * 0.5f - 170.0f;
  popup.flightsTxt = &StatisticRow(card, widgets::icons::kPlane, "Flights", y, palette::kSecondary);
  y -= kRowStep;
  popup.totalDistanceTxt = &StatisticRow(card, kRoad, "Total distance", y, palette::kSuccess);
  y -= kRowStep;
  popup.coinsEarnedTxt = &StatisticRow(card, kDatabase, "Coins earned", y, palette::kCoinOutline);
  y -= kRowStep;
  popup.upgradesBoughtTxt = &StatisticRow(card, kArrowUp, "Upgrades bought", y, palette::kPrimary);
  y -= kRowStep * 0.5f;
  widgets::Decor(card, "rule", {0.0f, y}, {kStatisticsCard.x - 120.0f, 4.0f}, kRule, 2.0f);
  y -= kRowStep * 0.5f;

  RowCaption(card, widgets::icons::kTrophy, "Best distance", y, palette::kCoin);
  // The first level row's place, worked out before the loop moves y: 50 - 96 = -46. The empty
  // message sits there, and the popup shows it only when there are no levels to list.
  const float firstLevel = y - kRowStep * 0.8f;
  popup.noFlightsTxt =
      &widgets::Label(card, "No flights", "No flights yet", {0.0f, firstLevel}, {700.0f, 90.0f},
                      fonts::kBody, 44.0f, palette::kDisabledEdge, TextAnchor::MiddleCenter);
  // Rows are closer here, 96 apart instead of 120, so that five fit: the last lies at -430 and its
  // caption box ends at -475, above the Back button's top edge at -495.
  for (StatisticsPopup::LevelRow& row : popup.levelRows) {
    y -= kRowStep * 0.8f;
    row.caption = &widgets::Label(card, "Level caption", "", {-100.0f, y}, {440.0f, 90.0f},
                                  fonts::kBody, 44.0f, palette::kTextDark, TextAnchor::MiddleLeft);
    row.distance = &ValueLabel(card, "Level distance", y);
  }

  engine::Button& back =
      PopupButton(card, "Back", "BACK", {0.0f, -kStatisticsCard.y * 0.5f + 140.0f},
                  {640.0f, 130.0f}, {palette::kPrimary, palette::kPrimaryEdge});
  // The tap is left to this component; StatisticsPopup adds no listener to Back and uses
  // buttonBack for the layout log.
  back.gameObject().AddComponent<PopupCloseButton>();
  popup.buttonBack = &back;
  popup.buttonClose = &AddCloseButton(card);
  return popup;
}

}  // namespace loftwing::game
