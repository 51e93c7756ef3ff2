#pragma once
// The sun: a directional light shining along its object's forward axis, with an optional shadow.

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace loftwing::engine {

class Light : public Component {
 public:
  Color color = HexColor(0xFFF4E0);  // warm
  float intensity = 1.0f;
  bool shadows = true;
  float shadowStrength = 0.55f;  // 0 no darkening, 1 black shadows
};

}  // namespace loftwing::engine
