#pragma once
// How Rigidbody::AddForce and AddTorque read their vector. Whatever the mode, additions made during
// a physics step are summed and act together when that step integrates, so a velocity read inside
// the step is the one from before its forces. With m the mass, I the inertia tensor in world axes
// at that step and dt the step length:
//   Force           dv = F / m * dt       dw = inverse(I) * T * dt
//   Impulse         dv = J / m            dw = inverse(I) * L
//   Acceleration    dv = a * dt           dw = alpha * dt       (mass and inertia ignored)
//   VelocityChange  dv = d                dw = d                (mass and inertia ignored)
// The new angular velocity is then capped at the body's maxAngularVelocity (7 rad/s by default):
// an impulse torque that would spin a light body faster turns it at the cap, about the same axis.

#include <cstdint>

namespace loftwing::engine {

enum class ForceMode : std::uint8_t { Force, Impulse, Acceleration, VelocityChange };

}  // namespace loftwing::engine
