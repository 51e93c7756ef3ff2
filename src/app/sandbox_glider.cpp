/*
 * Takes the glider through waiting, launched and landed, entering each state once. Start parks the
 * body as kinematic, FixedUpdate counts simulation time up to the launch delay and then frees it,
 * and OnCollisionEnter reports the first contact after that.
 */
#include "app/sandbox_glider.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace loftwing::app {

void SandboxGlider::Start() {
  body_ = gameObject().GetComponent<engine::Rigidbody>();
  startZ_ = transform().position().z;
  // It sits on the pad, out of the simulation, until launched.
  if (engine::Rigidbody* body = body_.get())
    body->setIsKinematic(true);
}

void SandboxGlider::FixedUpdate() {
  // Measured before the early returns, so the distance is refreshed on every step.
  distance_ = transform().position().z - startZ_;
  if (launched_)
    return;
  waited_ += runtime().time().fixedDeltaTime();
  if (waited_ < launchDelay)
    return;
  launched_ = true;
  if (engine::Rigidbody* body = body_.get()) {
    body->setIsKinematic(false);
    body->setVelocity(launchVelocity);
    body->setAngularVelocity(launchSpin);
  }
  if (onLaunched)
    onLaunched();
}

void SandboxGlider::OnCollisionEnter(const engine::Collision& collision) {
  // An empty collision is skipped because the first contact is read below.
  if (landed_ || !launched_ || collision.contactCount() == 0)
    return;
  landed_ = true;
  if (onLanded)
    onLanded(collision.GetContact(0).point);
}

}  // namespace loftwing::app
