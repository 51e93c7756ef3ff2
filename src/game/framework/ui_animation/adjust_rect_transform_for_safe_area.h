#pragma once
// Keeps a stretched panel clear of the screen's notch and rounded corners: its top and bottom edges
// follow the safe area, its horizontal edges stay as set. Adjusts at start; whoever learns that
// the screen's insets may have changed (the ads facade once its banners are set up) calls Adjust.

#include "game/framework/ui_animation/ui_panel_base.h"

namespace loftwing::game {

class AdjustRectTransformForSafeArea : public UIPanelBase {
 public:
  void Adjust();

  void Start() override;
};

}  // namespace loftwing::game
