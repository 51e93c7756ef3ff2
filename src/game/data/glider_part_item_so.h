#pragma once
// One upgrade step of a glider part: a complete set of flight values. The flight model takes all
// but the launch force; the launch read-out takes the launch force.

#include "game/data/glider_part_name.h"

namespace loftwing::game {

struct GliderPartItemSO {
  GliderPartName gliderPartName = GliderPartName::Body;
  float mass = 0.0f;
  float drag = 0.0f;
  float liftCoefficient = 0.0f;
  float maxLiftForce = 0.0f;
  float stallAngle = 0.0f;
  float pseudoGravityMultiplier = 0.0f;
  float launchForce = 0.0f;
};

}  // namespace loftwing::game
