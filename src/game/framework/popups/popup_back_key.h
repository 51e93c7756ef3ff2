#pragma once
// The device's back button (Escape on a desktop) closes the topmost popup, as cancelled, when
// that popup allows it (CanAndroidBackClose): a popup in the middle of something it must finish
// turns the flag off for the while.

#include "engine/core/component.h"

namespace loftwing::game {

class PopupBackKey : public engine::Component {
 public:
  void Update() override;
};

}  // namespace loftwing::game
