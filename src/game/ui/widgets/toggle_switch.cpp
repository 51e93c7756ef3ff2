#include "game/ui/widgets/toggle_switch.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace loftwing::game {
namespace {

void Show(engine::Image* image, const SwitchLook& look) {
  if (image == nullptr)
    return;
  image->sprite = look.sprite;
  image->color = look.color;
}

}  // namespace

bool ToggleSwitch::canToggle() const {
  // Real time since start, so the lock-out also ends while the switch is hidden.
  return runtime().time().realtimeSinceStartup() >= lockedUntil_;
}

void ToggleSwitch::SetToggle(bool value) {
  if (value != isOn)
    Change(value);
}

void ToggleSwitch::Toggle(bool value) {
  if (value == isOn || !canToggle())
    return;
  lockedUntil_ = runtime().time().realtimeSinceStartup() + switchDuration;
  Change(value);
}

void ToggleSwitch::OnPointerClick(const engine::PointerEventData& /*event*/) {
  Toggle(!isOn);
}

void ToggleSwitch::Change(bool value) {
  isOn = value;
  Show(BGImg.get(), isOn ? onBGImg : offBGImg);
  Show(handleImg.get(), isOn ? onHandleImg : offHandleImg);
  if (engine::GameObject* knob = handle.get()) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(*knob)) {
      // A refresh during a tap's slide takes the knob over from where it is.
      engine::TweenManager::Of(runtime()).Kill(*knob);
      engine::tweens::AnchorPosX(*rect, isOn ? handleXOffset : -handleXOffset, switchDuration);
    }
  }
  valueChanged.Invoke(isOn);
}

}  // namespace loftwing::game
