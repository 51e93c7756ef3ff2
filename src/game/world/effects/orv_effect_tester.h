#pragma once
// A test aid for debug builds: K plays the particle effect here and hops this object somewhere
// near; J plays the trail effect here, flies this object to a random point over a second and stops
// the trail when it arrives.

#include <string>

#include "engine/core/component.h"

namespace loftwing::game {

class OrvEffectTester : public engine::Component {
 public:
  std::string particleEffectName;
  std::string trailEffectName;

  void Update() override;
};

}  // namespace loftwing::game
