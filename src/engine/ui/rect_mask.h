#pragma once
// Clips the object's children to its rectangle, in drawing and in pointer hits: the viewport of a
// scroll view. The clip is the rectangle's screen bounds (rotation is not followed).

#include "engine/core/component.h"

namespace loftwing::engine {

class RectMask final : public Component {};

}  // namespace loftwing::engine
