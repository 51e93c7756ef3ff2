#pragma once
// A tappable on/off switch: a tap flips it, slides the knob to its side and swaps both images to
// the state's look, then raises valueChanged. A tap within switchDuration of the last change is
// dropped, so a quick double tap changes it once. A refresh (SetToggle, as a settings panel does
// when it opens) always shows the value it is given, lock-out or not.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace loftwing::engine {
class Image;
}  // namespace loftwing::engine

namespace loftwing::game {

// What an image of the switch shows in one state: a sprite (none: a flat shape) tinted.
struct SwitchLook {
  std::string sprite;
  engine::Color color{1.0f};
};

class ToggleSwitch : public engine::Component, public engine::IPointerClickHandler {
 public:
  bool isOn = false;
  engine::Ref<engine::GameObject> handle;  // the sliding knob, a rect transform
  float handleXOffset = 75.0f;             // the knob's anchored x is +offset on, -offset off
  float switchDuration = 0.3f;             // knob travel, and the taps' lock-out after a change
  engine::Ref<engine::Image> BGImg;
  engine::Ref<engine::Image> handleImg;
  SwitchLook onBGImg, onHandleImg, offBGImg, offHandleImg;
  engine::UiEvent<bool> valueChanged;

  bool IsOn() const { return isOn; }
  // False while taps are locked out after a change.
  bool canToggle() const;

  // A refresh from stored settings: shows `value` whenever it arrives.
  void SetToggle(bool value);
  // A tap's change: dropped during the lock-out.
  void Toggle(bool value);
  void OnPointerClick(const engine::PointerEventData& event) override;

 private:
  void Change(bool value);

  double lockedUntil_ = -1.0;
};

}  // namespace loftwing::game
