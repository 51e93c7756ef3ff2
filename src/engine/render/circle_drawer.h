#pragma once
// A ring drawn with its object's line (a LineRenderer, added when the object has none) that
// pulses for as long as the object lives: up to 1.2 times its scale and back, once a second.
// The ring lies flat in the object's x-z plane, closed by a last point on the first.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/fwd.h"

namespace loftwing::engine {

class CircleDrawer : public Component {
 public:
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseHalfSeconds = 0.5f;
  // Fewer segments than a triangle's are raised to it, with a warning.
  static constexpr int kFewestSegments = 3;

  float radius = 1.0f;
  int numSegments = 128;

  glm::vec3 initialScale() const { return initialScale_; }
  // The pulse; gone once the object is destroyed.
  Sequence* sequence() const { return sequence_.get(); }

  void Start() override;

 private:
  glm::vec3 initialScale_{1.0f};
  Ref<Sequence> sequence_;
};

}  // namespace loftwing::engine
