#pragma once
// Marks the finish trigger of a level screen; the level screen finds it among its children.

#include "engine/core/component.h"

namespace loftwing::game {

class FinishLine : public engine::Component {};

}  // namespace loftwing::game
