#pragma once
// The keys of the popups on a desktop. The device's back button (Escape) goes to the topmost popup
// when that popup allows it (CanAndroidBackClose): a popup in the middle of something it must
// finish turns the flag off for the while; with no popup open it runs `nothingOpen`, when set.
// Enter presses the topmost popup's main button, when it names one that can be pressed.

#include <functional>

#include "engine/core/component.h"

namespace loftwing::game {

class PopupBackKey : public engine::Component {
 public:
  void Update() override;

  // Set on the scene object.
  std::function<void()> nothingOpen;
};

}  // namespace loftwing::game
