#pragma once
// The sandbox's stand-in glider: a rigid body that waits on the pad, is launched on a ballistic
// arc, hits the ground, tumbles and comes to rest, raising a puff of dust where it first lands.

#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class Rigidbody;
}

namespace loftwing::app {

class SandboxGlider final : public engine::Component {
 public:
  float launchDelay = 0.4f;
  glm::vec3 launchVelocity{0.0f, 8.0f, 20.0f};
  // Radians per second given at launch: it turns nose down and rolls, so it lands on nose and tip.
  glm::vec3 launchSpin{0.9f, 0.3f, 0.7f};
  // Called once, at the first touch of the ground, with the point of contact.
  std::function<void(const glm::vec3&)> onLanded;
  std::function<void()> onLaunched;

  bool launched() const { return launched_; }
  bool landed() const { return landed_; }
  // Distance flown along the course, metres.
  float distance() const { return distance_; }

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Ref<engine::Rigidbody> body_;
  float startZ_ = 0.0f;
  float waited_ = 0.0f;
  float distance_ = 0.0f;
  bool launched_ = false;
  bool landed_ = false;
};

}  // namespace loftwing::app
