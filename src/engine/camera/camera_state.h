#pragma once
// A camera pose and lens: what a virtual camera asks for and what the driver blends and applies.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace loftwing::engine {

struct LensSettings {
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  LensSettings lens;
};

// Eased interpolation of two states; t in [0, 1].
CameraState Blend(const CameraState& from, const CameraState& to, float t);

// The share of a gap to close this frame so that about 99 % of it is gone after dampTime seconds,
// independent of the frame rate; dampTime 0 closes it at once.
float DampFactor(float dampTime, float deltaTime);

}  // namespace loftwing::engine
