#pragma once
// A shake: an offset that swings between random points around zero, `vibrato` times a second,
// and comes back to exactly zero when it ends. Each swing heads roughly back the way it came,
// turned by up to `randomness` degrees; with fadeOut the swings shrink to nothing over the run.
// Components of `strength` that are zero stay zero, so a shake can keep to a plane.
//
//   tweens::ShakeScale(button, {.duration = 0.1f, .strength = glm::vec3(0.1f), .vibrato = 1});
//   tweens::Shake(runtime, {.duration = 1, .strength = {0.2f, 0.2f, 0}}, [&](glm::vec3 o) { ... });

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/tween/tween.h"

namespace loftwing::engine {

struct ShakeSettings {
  float duration = 1.0f;
  glm::vec3 strength{1.0f};
  int vibrato = 10;  // swings per second; a shake makes at least two
  float randomness = 90.0f;
  bool fadeOut = true;
};

class ShakeTween final : public Tween {
 public:
  using OffsetSetter = std::function<void(const glm::vec3&)>;

  ShakeTween(const ShakeSettings& settings, std::uint64_t seed, OffsetSetter onOffset);

  glm::vec3 offset() const { return offset_; }
  // The swing ends, in order; the last is zero.
  const std::vector<glm::vec3>& waypoints() const { return waypoints_; }

 protected:
  float RunDuration() const override { return duration_; }
  void Render(float easedFraction) override;

 private:
  float duration_;
  std::vector<glm::vec3> waypoints_;
  OffsetSetter onOffset_;
  glm::vec3 offset_{0.0f};
};

namespace tweens {

// An offset handed to `onOffset` every step, for a shake added on top of a pose that something
// else writes each frame (the camera driver's). Seeded from the runtime's random source.
ShakeTween& Shake(Runtime& runtime, const ShakeSettings& settings,
                  ShakeTween::OffsetSetter onOffset);
// Shakes the local scale about the value it has when the shake starts, and leaves it there.
ShakeTween& ShakeScale(Transform& transform, const ShakeSettings& settings);

}  // namespace tweens
}  // namespace loftwing::engine
