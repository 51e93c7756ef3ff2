#pragma once
// A test aid: hangs an extra weight on a rigid body at this object's place, so an off-centre weight
// also turns the body.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

namespace loftwing::game {

class GliderDebug : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  float partWeight = 0.0f;
  // The body on this object when not set.
  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace loftwing::game
