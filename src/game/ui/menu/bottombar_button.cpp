/*
 * Switches a bottom-bar button between its raised, coloured, named state and its resting one, and
 * keeps its badge up to date. Setup has to run before the first state change, because it records
 * the resting colour and the page name that later steps restore and compare. All icon scaling goes
 * through one stored tween, so a new state replaces the animation of the old one.
 */
#include "game/ui/menu/bottombar_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {

void BottombarButton::Awake() {
  subscriptions_.ListenWhileEnabled(*this,
                                    GameConstants::MENU_SYSTEM_EVENTS::BOTTOMBAR_NOTIFICATION_COUNT,
                                    &BottombarButton::OnNotificationCount);
}

void BottombarButton::Setup(const std::string& contentName, const std::string& contentIcon) {
  // The resting colour is read from the image as it stands, so Setup belongs to a time when the
  // button is not selected; otherwise the selected colour would be recorded as the resting one.
  if (const engine::Image* background = bgColor.get())
    defaultColor_ = background->color;
  contentName_ = contentName;
  if (engine::Text* name = nameTxt.get()) {
    name->text = contentName;
    name->gameObject().SetActive(false);
  }
  if (engine::Text* glyph = icon.get())
    glyph->text = contentIcon;
  if (engine::GameObject* badge = notificationContainer.get())
    badge->SetActive(false);
}

void BottombarButton::ScaleIcon(float scale, float seconds, std::function<void()> then) {
  engine::Text* glyph = icon.get();
  if (glyph == nullptr)
    return;
  if (engine::Tween* running = iconTween_.get())
    running->Kill();
  engine::Tween& tween = engine::tweens::Scale(glyph->transform(), scale, seconds);
  if (then)
    tween.OnComplete(std::move(then));
  iconTween_ = &tween;
}

void BottombarButton::SetButtonActive(engine::Color selectedColor) {
  // Selecting the same page again ends here, so the icon doesn't bounce twice and the leaderboard
  // event isn't sent again.
  if (active_)
    return;
  active_ = true;
  if (engine::Image* background = bgColor.get())
    background->color = selectedColor;
  if (engine::RectTransform* rect = icon ? engine::RectTransform::Of(icon->gameObject()) : nullptr)
    rect->SetAnchoredPosition({0.0f, slideYOffset});
  // Two steps make the bounce: up to slideScaleOffset in 0.05 s, then back to 1.1 in 0.25 s.
  ScaleIcon(slideScaleOffset, 0.05f, [this] { ScaleIcon(1.1f, 0.25f); });
  if (engine::Text* name = nameTxt.get())
    name->gameObject().SetActive(true);
  if (contentName_ == kLeaderboardPage)
    EventManager::TriggerEvent(GameConstants::MENU_SYSTEM_EVENTS::LEADERBOARD_ANIMATION,
                               EventParam(EventParam::Fields{}));
}

void BottombarButton::SetButtonDisable() {
  if (engine::Image* background = bgColor.get())
    background->color = defaultColor_;
  if (engine::RectTransform* rect = icon ? engine::RectTransform::Of(icon->gameObject()) : nullptr)
    rect->SetAnchoredPosition({0.0f, 0.0f});
  ScaleIcon(1.0f, 0.1f);
  if (engine::Text* name = nameTxt.get())
    name->gameObject().SetActive(false);
  active_ = false;
}

void BottombarButton::OnNotificationCount(const EventParam& param) {
  // The event reaches the enabled buttons alike; each picks out its own by page name.
  if (param.paramStr != contentName_)
    return;
  engine::GameObject* badge = notificationContainer.get();
  if (badge == nullptr)
    return;
  // A count of 3 shows the badge, while 0 or less hides it; the text is written either way.
  badge->SetActive(param.paramInt > 0);
  if (engine::Text* count = textNotificationCount.get())
    count->text = std::to_string(param.paramInt);
}

}  // namespace loftwing::game
