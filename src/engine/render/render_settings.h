#pragma once
// The look of the world around the objects: sky gradient, ambient light, distance fog and how far
// the sun's shadow reaches. Defaults are the game's bright daytime look.

#include "engine/render/color.h"

namespace loftwing::engine {

struct RenderSettings {
  Color skyHorizon = HexColor(0x7EC8F2);
  Color skyZenith = HexColor(0x2F7FD1);
  // Hemisphere ambient: light from above takes the sky colour, from below the ground bounce.
  Color ambientSky = HexColor(0xD2E9F8);
  Color ambientGround = HexColor(0xC2D2A6);
  float ambientIntensity = 0.68f;
  bool fog = true;
  Color fogColor = HexColor(0x7EC8F2);
  float fogStart = 60.0f;
  float fogEnd = 260.0f;
  float shadowDistance = 70.0f;
};

}  // namespace loftwing::engine
