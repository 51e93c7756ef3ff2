/*
 * Holds the arithmetic for mixing two camera states and for damping at any frame rate.
 */
#include "engine/camera/camera_state.h"

#include <cmath>
#include <glm/common.hpp>

namespace loftwing::engine {

// Uses t as given, so any easing must already be in it.
CameraState Blend(const CameraState& from, const CameraState& to, float t) {
  CameraState out;
  out.position = glm::mix(from.position, to.position, t);
  out.rotation = glm::slerp(from.rotation, to.rotation, t);
  out.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, t);
  out.lens.nearClipPlane = glm::mix(from.lens.nearClipPlane, to.lens.nearClipPlane, t);
  out.lens.farClipPlane = glm::mix(from.lens.farClipPlane, to.lens.farClipPlane, t);
  return out;
}

float DampFactor(float dampTime, float deltaTime) {
  if (dampTime <= 0.0f)
    return 1.0f;
  constexpr float kLogNegligibleResidual = 4.605170186f;  // ln(100)
  // The exponential is the gap left over: with dampTime 1, a 0.5 s step leaves 0.1, and two leave
  // 0.01, just as one 1 s step does.
  return 1.0f - std::exp(-kLogNegligibleResidual * deltaTime / dampTime);
}

}  // namespace loftwing::engine
