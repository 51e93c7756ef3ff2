#pragma once
// How a child of a layout group wants to be sized. A value below 0 is unset: the child's current
// size is its preferred size then, and it takes no share of spare room.

#include "engine/core/component.h"

namespace loftwing::engine {

class LayoutElement final : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
};

}  // namespace loftwing::engine
