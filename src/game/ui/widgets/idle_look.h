#pragma once
// A game button's colours for when it cannot be pressed: a wheel's buttons while it spins turn
// the disabled grey, a tab bar's current tab keeps a colour of its own. The button's own tint
// stays neutral then, so the face does not also fade into its edge.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/ui/game_widgets.h"

namespace loftwing::engine {
class Button;
}

namespace loftwing::game {

class IdleLook final : public engine::Component {
 public:
  void Update() override;

  engine::Ref<engine::Button> button;
  widgets::ButtonLook pressable;
  widgets::ButtonLook idle{widgets::palette::kDisabled, widgets::palette::kDisabledEdge};

 private:
  void Apply(bool canPress);

  int shown_ = -1;  // -1 before the first look, else whether the pressable look shows
};

// Gives a game button (widgets::GameButton) `idle` colours while it cannot be pressed and its
// `pressable` ones otherwise.
IdleLook& AddIdleLook(engine::Button& button, widgets::ButtonLook pressable,
                      widgets::ButtonLook idle = {widgets::palette::kDisabled,
                                                  widgets::palette::kDisabledEdge});

}  // namespace loftwing::game
