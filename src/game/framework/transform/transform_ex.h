#pragma once
// Transform helpers used by screens that rebuild their content.

#include "engine/core/transform.h"

namespace loftwing::game {

struct TransformEx {
  // Destroys every child object (at the end of the frame); returns the transform.
  static engine::Transform& Clear(engine::Transform& transform);
};

}  // namespace loftwing::game
