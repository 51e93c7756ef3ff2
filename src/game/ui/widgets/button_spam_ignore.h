#pragma once
// Marks a button whose presses may come in quick succession without being guarded, for scenes and
// tools that look for the mark; it does nothing itself.

#include "engine/core/component.h"

namespace loftwing::game {

class ButtonSpamIgnore final : public engine::Component {};

}  // namespace loftwing::game
