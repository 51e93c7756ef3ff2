/*
 * Builds the lucky spin's button and its three popups: the wheel, the prize won and the notice of
 * too few coins. The builders make the widgets and store them in the fields of the components that
 * run them. The big wheel's slices and label places are not fixed at building: arrangeWheel, left
 * with the spinner popup, lays them out from a list of prizes. Angles on the wheel are in degrees,
 * clockwise from the top.
 */
#include "game/ui/spinner/spinner_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progression/spinner/spinner_button.h"
#include "game/progression/spinner/spinner_not_enough.h"
#include "game/progression/spinner/spinner_popup.h"
#include "game/progression/spinner/spinner_prize.h"
#include "game/progression/spinner/spinner_prize_popup.h"
#include "game/ui/game_widgets.h"
#include "game/ui/screens/popup_card.h"
#include "game/ui/spinner/wheel_face.h"
#include "game/ui/widgets/idle_look.h"

namespace loftwing::game {
namespace {

using engine::RectTransform;
using engine::TextAnchor;
using widgets::Decor;
using widgets::Label;
namespace palette = widgets::palette;
namespace icons = widgets::icons;
namespace fonts = engine::fonts;

constexpr const char* kCaretDown = "\xEF\x83\x97";
constexpr float kWheelY = 120.0f;
constexpr float kWheelDiameter = 720.0f;
constexpr float kRimDiameter = 800.0f;
// Distance of a label's centre from the hub's. A label box is about 187 high, so it spans roughly
// 151 to 339, between the hub's edge at 75 and the wheel's at 360.
constexpr float kLabelRadius = 245.0f;
constexpr int kRimBulbs = 16;
constexpr engine::Color kPurple = engine::HexColor(0x9B6BFF);
constexpr engine::Color kGlow = engine::HexColor(0xFFE7A3);
constexpr engine::Color kSoftText = engine::HexColor(0x5B6770);
constexpr std::array<engine::Color, 4> kSliceColors{palette::kPrimary, palette::kSecondary,
                                                    palette::kSuccess, kPurple};

// Where slices of the unturned wheel lie: each centred on the angle that brings it under the
// pointer, reaching halfway to its neighbours.
std::vector<WheelFace::Slice> FaceSlices(const std::vector<SpinnerPrizeModel>& prizes) {
  std::vector<float> centres;
  for (const SpinnerPrizeModel& prize : prizes)
    centres.push_back(static_cast<float>(prize.angle));
  // Neighbours are found in angle order, while the slices come out in the order of the prizes,
  // matching the labels' indices.
  std::vector<float> sorted = centres;
  std::sort(sorted.begin(), sorted.end());
  std::vector<WheelFace::Slice> slices;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    // Finds the prize's place among the sorted angles; the value is an exact copy, so the
    // comparison holds. The angles are expected to be distinct, since an equal one would be found
    // at its twin's place.
    const auto at = std::find(sorted.begin(), sorted.end(), centres[i]) - sorted.begin();
    const auto n = static_cast<std::ptrdiff_t>(sorted.size());
    const float before = sorted[static_cast<std::size_t>((at + n - 1) % n)];
    const float after = sorted[static_cast<std::size_t>((at + 1) % n)];
    // The gaps are measured round the circle, for angles within one turn. With prizes at 0, 30 and
    // 180, the one at 0 has 180 before it and 30 after: its slice starts at -90 and sweeps 105, up
    // to 15, where the slice of 30 begins.
    float gapBefore = std::fmod(centres[i] - before + 360.0f, 360.0f);
    float gapAfter = std::fmod(after - centres[i] + 360.0f, 360.0f);
    // A lone prize is its own neighbour and would get gaps of 0; 360 on both sides makes its slice
    // start half a turn back and sweep the whole circle.
    if (n == 1)
      gapBefore = gapAfter = 360.0f;
    slices.push_back({centres[i] - gapBefore * 0.5f, (gapBefore + gapAfter) * 0.5f,
                      kSliceColors[i % kSliceColors.size()]});
  }
  return slices;
}

// A coin or a heart above a count: the look of a prize on the wheel and in the prize popup.
SpinnerPrize& PrizeView(RectTransform& parent, const std::string& name, glm::vec2 center,
                        float iconSize, float countSize, engine::Color countColor) {
  // Everything but the count's size scales with the icon: at 78 the box is about 203 by 187, with
  // the icon centred 35 above the middle and the count 43 below it.
  RectTransform& root = widgets::Box(parent, name, center, {iconSize * 2.6f, iconSize * 2.4f});
  auto& view = root.gameObject().AddComponent<SpinnerPrize>();
  RectTransform& coin = widgets::Coin(root, {0.0f, iconSize * 0.45f}, iconSize);
  view.coinIcon = &coin.gameObject();
  // Heart and coin lie on the same spot; the view holds both objects so that it can show the one
  // that fits the prize.
  view.heartIcon =
      &Label(root, "heart", icons::kHeart, {0.0f, iconSize * 0.45f}, glm::vec2(iconSize * 1.3f),
             fonts::kIcons, iconSize * 0.95f, palette::kDanger, TextAnchor::MiddleCenter, true)
           .gameObject();
  view.countText = &Label(root, "count", "", {0.0f, -iconSize * 0.55f},
                          {iconSize * 2.6f, countSize * 1.3f}, fonts::kTitle, countSize, countColor,
                          TextAnchor::MiddleCenter, countColor == palette::kWhite);
  return view;
}

// Puts a label on its slice, reading outwards from the hub.
void PlaceOnWheel(SpinnerPrize& label, float clockwiseDegrees) {
  const float radians = clockwiseDegrees * glm::pi<float>() / 180.0f;
  auto* rect = RectTransform::Of(label.gameObject());
  // Sine gives x and cosine y because the angle is measured from the top: at 90 degrees the label
  // goes to (245, 0). Turning it by -90 then points its upper edge to the right, away from the
  // hub.
  rect->SetAnchoredPosition({kLabelRadius * std::sin(radians), kLabelRadius * std::cos(radians)});
  label.transform().SetLocalEulerAngles({0.0f, 0.0f, -clockwiseDegrees});
}

void BuildWheel(RectTransform& card, SpinnerPopup& popup) {
  Decor(card, "rim shadow", {0.0f, kWheelY - 12.0f}, glm::vec2(kRimDiameter),
        engine::Color(0.0f, 0.0f, 0.0f, 0.18f), kRimDiameter * 0.5f);
  engine::Image& rim = Decor(card, "rim", {0.0f, kWheelY}, glm::vec2(kRimDiameter),
                             palette::kCoinOutline, kRimDiameter * 0.5f);
  Decor(*rim.rectTransform(), "rim face", {0.0f, 0.0f}, glm::vec2(kRimDiameter - 20.0f),
        palette::kCoin, (kRimDiameter - 20.0f) * 0.5f);
  for (int i = 0; i < kRimBulbs; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kRimBulbs;
    // Half the mean of the two diameters: (800 + 720) / 4 = 380, midway between the wheel's edge
    // at 360 and the rim's at 400.
    const float r = (kRimDiameter + kWheelDiameter) * 0.25f;
    Decor(*rim.rectTransform(), "bulb", {r * std::sin(a), r * std::cos(a)}, glm::vec2(18.0f),
          palette::kWhite, 9.0f);
  }
  // What is put inside this box turns with it: the face and the prize labels. The rim, hub and
  // pointer hang on the card instead, so they stand still.
  RectTransform& wheel = widgets::Box(card, "Wheel", {0.0f, kWheelY}, glm::vec2(kWheelDiameter));
  auto& face = wheel.gameObject().AddComponent<WheelFace>();
  face.raycastTarget = false;
  popup.spinner = &wheel.gameObject();
  for (int i = 0; i < kWheelLabels; ++i) {
    SpinnerPrize& label =
        PrizeView(wheel, "Prize " + std::to_string(i), {0.0f, 0.0f}, 78.0f, 56.0f, palette::kWhite);
    popup.prizeItems.emplace_back(label);
  }
  engine::Ref<WheelFace> faceRef(face);
  std::vector<engine::Ref<SpinnerPrize>> labels = popup.prizeItems;
  // Holds references and its own copy of the label list, so it does not depend on this function's
  // locals and checks each target before use. Labels and prizes pair up by index: a label beyond
  // the last prize stays where it was, and a prize beyond the last label gets a slice only.
  popup.arrangeWheel = [faceRef, labels](const std::vector<SpinnerPrizeModel>& prizes) {
    if (WheelFace* wheelFace = faceRef.get())
      wheelFace->slices = FaceSlices(prizes);
    for (std::size_t i = 0; i < labels.size() && i < prizes.size(); ++i) {
      if (SpinnerPrize* label = labels[i].get())
        PlaceOnWheel(*label, static_cast<float>(prizes[i].angle));
    }
  };
  engine::Image& hub =
      Decor(card, "hub", {0.0f, kWheelY}, glm::vec2(150.0f), palette::kWhite, 75.0f);
  Decor(*hub.rectTransform(), "hub face", {0.0f, 0.0f}, glm::vec2(104.0f), palette::kDanger, 52.0f);
  Label(*hub.rectTransform(), "star", icons::kStar, {0.0f, 2.0f}, glm::vec2(100.0f), fonts::kIcons,
        52.0f, palette::kWhite, TextAnchor::MiddleCenter);
  // The pointer over the rim's top, pointing into the wheel.
  const float pointerY = kWheelY + kRimDiameter * 0.5f - 10.0f;
  // The white caret is larger and built first, so that it shows as an outline round the red one.
  Label(card, "pointer outline", kCaretDown, {0.0f, pointerY}, glm::vec2(190.0f), fonts::kIcons,
        190.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  Label(card, "pointer", kCaretDown, {0.0f, pointerY + 6.0f}, glm::vec2(150.0f), fonts::kIcons,
        150.0f, palette::kDanger, TextAnchor::MiddleCenter);
}

}  // namespace

SpinnerButton& BuildSpinnerButton(engine::Transform& parent, glm::vec2 center) {
  engine::Button& button =
      PopupButton(parent, "SpinnerButton", "", center, glm::vec2(220.0f), {palette::kWhite, kGlow});
  auto& spinner = button.gameObject().AddComponent<SpinnerButton>();
  spinner.spinnerButton = &button;
  RectTransform& icon = widgets::Box(button.transform(), "Wheel", {0.0f, 8.0f}, glm::vec2(170.0f));
  auto& face = icon.gameObject().AddComponent<WheelFace>();
  // The face must not catch the tap meant for the button beneath it.
  face.raycastTarget = false;
  // These slices start at multiples of 45 instead of being centred on them; each sweeps 45, so
  // neighbours meet.
  for (int i = 0; i < kWheelLabels; ++i)
    face.slices.push_back({45.0f * static_cast<float>(i), 45.0f, kSliceColors[i % 4]});
  Decor(icon, "hub", {0.0f, 0.0f}, glm::vec2(44.0f), palette::kWhite, 22.0f);
  spinner.spinImage = &icon.gameObject();
  engine::Image& info = Decor(button.transform(), "Info", {0.0f, -140.0f}, {250.0f, 64.0f},
                              palette::kTextDark, 32.0f);
  spinner.infoContainer = &info.gameObject();
  spinner.infoText = &Label(*info.rectTransform(), "time", "", {0.0f, -2.0f}, {250.0f, 60.0f},
                            fonts::kTitle, 34.0f, palette::kWhite, TextAnchor::MiddleCenter);
  engine::Image& badge = Decor(button.transform(), "Notification", {90.0f, 95.0f}, glm::vec2(64.0f),
                               palette::kDanger, 32.0f);
  Label(*badge.rectTransform(), "mark", "!", {0.0f, 2.0f}, glm::vec2(64.0f), fonts::kTitle, 46.0f,
        palette::kWhite, TextAnchor::MiddleCenter);
  spinner.notificationImage = &badge.gameObject();
  badge.gameObject().SetActive(false);
  return spinner;
}

SpinnerPopup& BuildSpinnerPopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "SpinnerPopup", {960.0f, 1360.0f}, "LUCKY SPIN",
                                     {palette::kPrimary, palette::kPrimaryEdge});
  auto& popup = AddPopup<SpinnerPopup>(frame);
  // Fast at first, then a long slowing down onto the prize.
  popup.spinnerCurve = engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 2.4f}, {0.35f, 0.72f, 1.1f, 1.1f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  RectTransform& card = *frame.card;
  BuildWheel(card, popup);
  // The pair covers -415 to -15 and 15 to 415. The free button lies on the same row from -320 to
  // 320, over both, so the popup has to show either it or the pair.
  const glm::vec2 half{400.0f, 130.0f};
  const float y = -500.0f;
  popup.buttonFree = &PopupButton(card, "Free", "SPIN FREE", {0.0f, y}, {640.0f, 130.0f},
                                  {palette::kSuccess, palette::kSuccessEdge});
  engine::Button& price =
      PopupButton(card, "Currency", std::to_string(SpinnerPopup::kSpinPrice), {-215.0f, y}, half,
                  {palette::kPrimary, palette::kPrimaryEdge});
  MoveButtonLabel(price, {40.0f, 4.0f});
  widgets::Coin(price.transform(), {-70.0f, 4.0f}, 76.0f);
  popup.buttonCurrency = &price;
  engine::Button& advert = PopupButton(card, "Ad", "SPIN", {215.0f, y}, half,
                                       {palette::kSecondary, palette::kSecondaryEdge});
  MoveButtonLabel(advert, {36.0f, 4.0f});
  Label(advert.transform(), "icon", icons::kFilm, {-90.0f, 4.0f}, glm::vec2(90.0f), fonts::kIcons,
        56.0f, palette::kWhite, TextAnchor::MiddleCenter, true);
  popup.buttonAd = &advert;
  popup.buttonHide = &AddCloseButton(card);
  // Grey while the wheel turns, when none of them can be pressed.
  AddIdleLook(*popup.buttonFree, {palette::kSuccess, palette::kSuccessEdge});
  // Repeats the colours the button was built with; change both together.
  AddIdleLook(price, {palette::kPrimary, palette::kPrimaryEdge});
  AddIdleLook(advert, {palette::kSecondary, palette::kSecondaryEdge});
  AddIdleLook(*popup.buttonHide, {palette::kDanger, palette::kDangerEdge});
  return popup;
}

SpinnerPrizePopup& BuildSpinnerPrizePopup(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "SpinnerPrizePopup", {820.0f, 900.0f}, "YOU WON!",
                                     {palette::kSuccess, palette::kSuccessEdge});
  auto& popup = AddPopup<SpinnerPrizePopup>(frame);
  RectTransform& card = *frame.card;
  // Built before the prize and on the same centre, so the rays lie behind it.
  RectTransform& glow = widgets::Box(card, "Glow", {0.0f, 110.0f}, glm::vec2(560.0f));
  auto& rays = glow.gameObject().AddComponent<WheelFace>();
  rays.raycastTarget = false;
  // Twelve rays start 30 degrees apart and sweep 15, so rays and gaps of equal width alternate
  // round the circle.
  for (int i = 0; i < 12; ++i)
    rays.slices.push_back({30.0f * static_cast<float>(i), 15.0f, kGlow});
  popup.prizeBG = &glow.gameObject();
  popup.prizeView = &PrizeView(card, "Prize", {0.0f, 110.0f}, 170.0f, 110.0f, palette::kTextDark);
  Label(card, "caption", "Added to your balance", {0.0f, -200.0f}, {640.0f, 60.0f}, fonts::kBody,
        44.0f, kSoftText, TextAnchor::MiddleCenter);
  popup.buttonOK = &PopupButton(card, "OK", "CLAIM", {0.0f, -330.0f}, {640.0f, 130.0f},
                                {palette::kPrimary, palette::kPrimaryEdge});
  return popup;
}

SpinnerNotEnough& BuildSpinnerNotEnough(engine::Transform& popupCanvas) {
  PopupFrame frame = BuildPopupFrame(popupCanvas, "SpinnerNotEnough", {780.0f, 720.0f}, "NO COINS",
                                     {palette::kDanger, palette::kDangerEdge});
  auto& popup = AddPopup<SpinnerNotEnough>(frame);
  RectTransform& card = *frame.card;
  widgets::Coin(card, {0.0f, 140.0f}, 170.0f);
  // The price comes from the same constant as the caption of the coin button in the spinner popup,
  // so the two name one price.
  Label(card, "text",
        "A spin costs " + std::to_string(SpinnerPopup::kSpinPrice) + " coins. Fly to earn more!",
        {0.0f, -40.0f}, {640.0f, 120.0f}, fonts::kBody, 44.0f, palette::kTextDark,
        TextAnchor::MiddleCenter);
  popup.buttonGoToShop = &PopupButton(card, "Shop", "SHOP", {0.0f, -220.0f}, {520.0f, 130.0f},
                                      {palette::kSecondary, palette::kSecondaryEdge});
  popup.buttonClose = &AddCloseButton(card);
  return popup;
}

}  // namespace loftwing::game
