/*
 * Slides a column of entries in and out beside their open place while a backdrop fades with them.
 * The gear and the backdrop both go through SetOpen, which flips `isOn` and replaces the running
 * Slide routine. Clicked clears `canClick`, and either the end of Slide or OnDisable sets it
 * again.
 */
#include "game/ui/menu/settings_button.h"

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace loftwing::game {
namespace {

engine::RectTransform* Rect(const engine::Ref<engine::GameObject>& entry) {
  engine::GameObject* object = entry.get();
  return object != nullptr ? engine::RectTransform::Of(*object) : nullptr;
}

}  // namespace

void SettingsButton::Awake() {
  // The first entry's x, as placed in the scene, serves as the open x of the whole column. It has
  // to be read before PlaceClosed moves the entries aside.
  if (!settingButtons.empty()) {
    if (const engine::GameObject* first = settingButtons.front().get())
      xPos_ = engine::RectTransform::Of(*first)->anchoredPosition().x;
  }
  PlaceClosed();
  if (engine::Button* button = blackBGButton.get())
    backdropClick_ = button->onClick.Connect([this] { SetOpen(!isOn); });
  if (engine::Button* gear = settingsBtn.get())
    click_ = gear->onClick.Connect([this] { Clicked(); });
}

void SettingsButton::OnDisable() {
  // A level that ends with the menu open leaves it closed for the next one.
  StopRoutine(slide_);
  // A stopped slide never reaches the line that sets this, so without it the gear would stay dead
  // after a disable in mid-slide.
  canClick = true;
  if (isOn) {
    isOn = false;
    PlaceClosed();
  }
}

void SettingsButton::PlaceClosed() {
  for (const engine::Ref<engine::GameObject>& ref : settingButtons) {
    if (engine::RectTransform* entry = Rect(ref))
      entry->SetAnchoredPosition({xPos_ + hiddenOffsetX, entry->anchoredPosition().y});
  }
  if (engine::Image* backdrop = blackBG.get())
    backdrop->gameObject().SetActive(false);
}

void SettingsButton::Clicked() {
  if (!canClick)
    return;
  canClick = false;
  if (engine::Button* gear = settingsBtn.get()) {
    engine::Transform& face = gear->transform();
    engine::tweens::Scale(face, kPressScale, 0.05f).OnComplete([&face] {
      engine::tweens::Scale(face, 1.0f, 0.05f);
    });
  }
  SetOpen(!isOn);
}

void SettingsButton::SetOpen(bool open) {
  if (open == isOn)
    return;
  isOn = open;
  // Stopping the old routine first keeps two slides from pulling the same entries in opposite
  // directions.
  StopRoutine(slide_);
  slide_ = StartRoutine(Slide(open));
}

engine::Routine SettingsButton::Slide(bool open) {
  transform().SetAsLastSibling();
  if (engine::Button* button = blackBGButton.get())
    button->SetInteractable(open);
  if (engine::Image* backdrop = blackBG.get()) {
    if (open) {
      backdrop->gameObject().SetActive(true);
      engine::tweens::Fade(*backdrop, kBackdropAlpha, duration);
    } else {
      // The fade ends after this scope has gone, so the callback holds a Ref and checks it again
      // before use.
      engine::Ref<engine::Image> fading(backdrop);
      engine::tweens::Fade(*backdrop, 0.0f, duration).OnComplete([fading] {
        if (engine::Image* image = fading.get())
          image->gameObject().SetActive(false);
      });
    }
  }
  const std::size_t count = settingButtons.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Closing runs in reverse: with 4 entries the order is 3, 2, 1, 0.
    const std::size_t at = open ? i : count - 1 - i;
    if (engine::RectTransform* entry = Rect(settingButtons[at]))
      engine::tweens::AnchorPosX(*entry, open ? xPos_ : xPos_ + hiddenOffsetX, duration);
    co_await engine::WaitForSeconds(kEntryGap);
  }
  // Lets the last entry's tween finish before the gear works again. With 4 entries and the default
  // duration a slide takes 4 x 0.05 + 0.3 = 0.5 seconds.
  co_await engine::WaitForSeconds(duration);
  canClick = true;
  if (open)
    LogLayoutButtons(entryButtons);
}

}  // namespace loftwing::game
