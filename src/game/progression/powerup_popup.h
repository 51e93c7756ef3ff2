#pragma once
// The popup shown for a powerup ("power_up"); everything it does comes from the popup framework.

#include "game/framework/popups/popup.h"

namespace loftwing::game {

class PowerupPopup : public Popup {};

}  // namespace loftwing::game
