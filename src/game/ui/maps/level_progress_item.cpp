/*
 * Builds one map node with all its looks stacked in place, then switches between them by hiding
 * every part and showing those that fit type_. Setting a type goes straight to the finished
 * picture, while SetItemAsCurrent grows the badge in and leaves the last step to a routine that
 * waits out the growth. Build fills the references the other methods work through, and an empty
 * reference is skipped. The button follows the type as well, so it is pressable only on the
 * current node.
 */
#include "game/ui/maps/level_progress_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progression/maps/map_layout.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

namespace palette = widgets::palette;
using engine::TextAnchor;

// Wider than kDiameter (150), so the badge covers the completed disc that stays shown beneath it.
constexpr float kCurrentDiameter = 176.0f;
// The pulse takes 0.6 seconds to swell and 0.6 to shrink back, carrying the badge from 176 to
// about 190 across.
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.6f;
constexpr engine::Color kHalo(1.0f, 1.0f, 1.0f, 0.45f);

// A disc over a darker rim, the look of the game's round buttons, as one object to switch.
engine::GameObject& Badge(engine::RectTransform& parent, const char* name, float diameter,
                          widgets::ButtonLook look) {
  engine::Image& rim =
      widgets::Raised(parent, name, {0.0f, 0.0f}, glm::vec2(diameter), look, diameter / 2.0f);
  // The rim takes no touches, because the node's transparent touch disc is the button's target.
  rim.raycastTarget = false;
  return rim.gameObject();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get())
    target->SetActive(shown);
}

void KillTweens(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* target = object.get())
    engine::TweenManager::Of(target->runtime()).Kill(*target);
}

}  // namespace

void LevelProgressItem::SetItem(int number, LevelProgressType type) {
  SetItem(number);
  SetItem(type);
}

void LevelProgressItem::SetItem(LevelProgressType type) {
  type_ = type;
  SetImageProgress();
}

void LevelProgressItem::SetItem(int number) {
  levelNum = number;
  SetTextLevel();
}

void LevelProgressItem::SetTextLevel() {
  if (engine::Text* label = textLevelNum.get())
    label->text = std::to_string(levelNum);
}

void LevelProgressItem::DisableAllImages() {
  for (const engine::Ref<engine::GameObject>* image :
       {&imageCompleted, &imageCurr, &imageLock, &stars}) {
    // The tweens go first: a pulse still looping would overwrite the scale reset below, and a pop
    // cut short could leave a badge at any size.
    KillTweens(*image);
    if (engine::GameObject* object = image->get()) {
      object->transform().SetLocalScale(glm::vec3(1.0f));
      object->SetActive(false);
    }
  }
}

void LevelProgressItem::SetImageProgress() {
  DisableAllImages();
  // A current node shows both the green disc and the orange badge, a completed one the disc and
  // its stars, a locked one the padlock badge alone.
  SetShown(imageCompleted, type_ != LevelProgressType::locked);
  SetShown(imageCurr, type_ == LevelProgressType::current);
  SetShown(imageLock, type_ == LevelProgressType::locked);
  SetShown(stars, type_ == LevelProgressType::completed);
  SetPressable(type_ == LevelProgressType::current);
  if (type_ == LevelProgressType::current)
    Pulse();
}

void LevelProgressItem::Pulse() {
  if (engine::GameObject* badge = imageCurr.get()) {
    // The loop has no end of its own; the kill in DisableAllImages stops it, so a change of look
    // has to pass through there.
    engine::tweens::Scale(badge->transform(), kPulseScale, kPulseSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::kLoopForever, engine::LoopType::Yoyo);
  }
}

void LevelProgressItem::SetItemAsCurrent() {
  // Set before the routine starts, since SettleAsCurrent checks the type when it wakes.
  type_ = LevelProgressType::current;
  DisableAllImages();
  SetShown(imageLock, true);
  // Pressable at once, while the badge is still growing.
  SetPressable(true);
  for (const engine::Ref<engine::GameObject>* image : {&imageCompleted, &imageCurr}) {
    engine::GameObject* object = image->get();
    if (object == nullptr)
      continue;
    // Shrunk to nothing before being switched on, so the badge never flashes up at full size ahead
    // of its tween.
    object->transform().SetLocalScale(glm::vec3(0.0f));
    object->SetActive(true);
    engine::tweens::Scale(object->transform(), 1.0f, kCurrentGrowSeconds)
        .SetEase(engine::Ease::OutBack);
  }
  StartRoutine(SettleAsCurrent());
}

// Waits as long as the pop lasts, then checks the type again, because SetItem may have changed it
// meanwhile. If the node became locked after 0.4 seconds, the routine ends at 1.0 and leaves the
// padlock showing.
engine::Routine LevelProgressItem::SettleAsCurrent() {
  co_await engine::WaitForSeconds(kCurrentGrowSeconds);
  // Grown over it, the lock goes and the badge starts to pulse.
  if (type_ != LevelProgressType::current)
    co_return;
  SetShown(imageLock, false);
  Pulse();
}

void LevelProgressItem::SetPressable(bool pressable) {
  if (engine::Button* press = button_.get())
    press->SetInteractable(pressable);
}

LevelProgressItem& LevelProgressItem::Build(engine::RectTransform& parent, glm::vec2 center) {
  engine::RectTransform& root = widgets::Box(parent, "levelNode", center, glm::vec2(kDiameter));
  // Fully transparent, yet as large as the current badge, so the touch area matches the one look
  // that can be pressed.
  engine::Image& hit = widgets::Shape(root, "touch", {0.0f, 0.0f}, glm::vec2(kCurrentDiameter),
                                      engine::Color(1.0f, 1.0f, 1.0f, 0.0f), kCurrentDiameter / 2);
  auto& item = root.gameObject().AddComponent<LevelProgressItem>();

  item.imageCompleted =
      &Badge(root, "completed", kDiameter, {palette::kSuccess, palette::kSuccessEdge});
  engine::RectTransform& stars = widgets::Box(root, "stars", {0.0f, 0.0f}, glm::vec2(kDiameter));
  for (int i = -1; i <= 1; ++i) {
    // The outer stars sit at x -50 and 50 and y 85; the middle one is larger and sits at y 99,
    // which makes an arch.
    const float lift = i == 0 ? 14.0f : 0.0f;
    widgets::Label(stars, "star", widgets::icons::kStar,
                   {static_cast<float>(i) * 50.0f, kDiameter / 2.0f + 10.0f + lift},
                   glm::vec2(60.0f), engine::fonts::kIcons, i == 0 ? 54.0f : 44.0f, palette::kCoin,
                   TextAnchor::MiddleCenter, true);
  }
  item.stars = &stars.gameObject();

  engine::GameObject& current =
      Badge(root, "current", kCurrentDiameter, {palette::kPrimary, palette::kPrimaryEdge});
  engine::RectTransform& badge = *engine::RectTransform::Of(current);
  engine::Image& halo =
      widgets::Decor(badge, "halo", {0.0f, 0.0f}, glm::vec2(kCurrentDiameter + 44.0f), kHalo,
                     (kCurrentDiameter + 44.0f) / 2.0f);
  // Moved to the front of the child order, so the badge's face and glider are drawn over the halo.
  halo.transform().SetSiblingIndex(0);
  // The player's glider hovers over the node it stands on.
  widgets::Label(badge, "glider", widgets::icons::kPlane, {0.0f, kCurrentDiameter / 2.0f + 46.0f},
                 glm::vec2(90.0f), engine::fonts::kIcons, 64.0f, palette::kWhite,
                 TextAnchor::MiddleCenter, true);
  item.imageCurr = &current;

  engine::GameObject& locked =
      Badge(root, "locked", kDiameter, {palette::kDisabled, palette::kDisabledEdge});
  // An offset of 51 both right and up is about 72 from the centre, just inside the disc's radius
  // of 75, which keeps the padlock off the number.
  widgets::Label(*engine::RectTransform::Of(locked), "lock", widgets::icons::kLock,
                 {kDiameter * 0.34f, kDiameter * 0.34f}, glm::vec2(56.0f), engine::fonts::kIcons,
                 40.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  item.imageLock = &locked;

  item.textLevelNum = &widgets::Label(root, "number", "1", {0.0f, 6.0f}, glm::vec2(kDiameter),
                                      engine::fonts::kTitle, 64.0f, palette::kWhite,
                                      TextAnchor::MiddleCenter, true);

  auto& button = root.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&hit);
  button.onClick.AddListener([] { StartNextLevel(); });
  root.gameObject().AddComponent<widgets::PressScale>();
  item.button_ = &button;
  // type_ starts as locked, so a fresh node looks locked and cannot be pressed until SetItem says
  // otherwise.
  item.SetImageProgress();
  return item;
}

}  // namespace loftwing::game
