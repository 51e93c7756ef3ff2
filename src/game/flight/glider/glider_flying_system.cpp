/*
 * Flies the glider by setting a launch velocity and then adding lift, extra downward pull and
 * steering torque to one rigid body in every controlled fixed step. SetStats and
 * ApplyCustomFlightSettings only fill fields: mass and drag reach the body in Launch, while the
 * lift values are read afresh each step. Stats meant for a flight must therefore be in place
 * before Launch. The launched, crashed and control flags decide whether a step acts at all.
 */
#include "game/flight/glider/glider_flying_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/portable_math.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/data/glider_part_item_so.h"
#include "game/flight/flight_balance_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/progression/glider_evolve_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "GliderFlyingSystem";
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;

// The vector divided by its length; zero when it is (almost) zero.
glm::vec3 Normalized(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace

// Signed angle in degrees between the nose and the direction of travel, positive when the glider
// moves below where its nose points. A level nose with velocity (0, -10, 10) gives 45, and (0, 10,
// 10) gives -45.
float GliderFlyingSystem::AngleOfAttack(const glm::vec3& forward, const glm::vec3& right,
                                        const glm::vec3& velocity) {
  const glm::vec3 direction = Normalized(velocity);
  const float denominator = std::sqrt(glm::dot(forward, forward) * glm::dot(direction, direction));
  // A velocity near zero normalizes to the zero vector, which has no angle; returning 0 avoids
  // dividing by zero.
  if (denominator < 1e-15f)
    return 0.0f;
  // Rounding can push the quotient slightly past 1, where the arc cosine is undefined.
  const float cosine = std::clamp(glm::dot(forward, direction) / denominator, -1.0f, 1.0f);
  const float angle = engine::PortableAcos(cosine) * kRadiansToDegrees;
  return glm::dot(right, glm::cross(forward, direction)) < 0.0f ? -angle : angle;
}

// Lift grows with the sine of the angle of attack and with forward speed, and falls to a fifth
// beyond the stall angle. With a coefficient of 2, 20 m/s forward and 10 degrees it is about 6.9,
// or 1.4 when stalled. It turns negative when the glider moves above its nose line.
float GliderFlyingSystem::Lift(const glm::vec3& forward, const glm::vec3& right,
                               const glm::vec3& velocity, const LiftSettings& settings) {
  if (glm::length(velocity) < kMinLiftSpeed)
    return 0.0f;
  const float alpha = AngleOfAttack(forward, right, velocity);
  const float stall = std::abs(alpha) > settings.stallAngle ? 0.2f : 1.0f;
  const float forwardSpeed = glm::dot(forward, velocity);
  const float lift = stall * (engine::PortableSin(alpha * kDegreesToRadians) *
                              (settings.liftCoefficient * forwardSpeed));
  // Limits lift in both directions, which needs a maxLiftForce that is not negative.
  return std::clamp(lift, -settings.maxLiftForce, settings.maxLiftForce);
}

glm::vec3 GliderFlyingSystem::CapSpeed(const glm::vec3& velocity, float cap) {
  // Shortens the velocity without turning it: (30, 0, 40) has length 50, so a cap of 25 gives (15,
  // 0, 20).
  if (glm::length(velocity) > cap)
    return Normalized(velocity) * cap;
  return velocity;
}

engine::Rigidbody* GliderFlyingSystem::rb() const {
  return rb_.get();
}

FlightBalanceManager* GliderFlyingSystem::balance() {
  return CachedInstance(flightBalanceManager_);
}

GliderController* GliderFlyingSystem::controller() {
  if (!gliderController_)
    gliderController_ = gameObject().GetComponent<GliderController>();
  return gliderController_.get();
}

void GliderFlyingSystem::Start() {
  balance();
  GliderController* glider = controller();
  rb_ = gameObject().GetComponent<engine::Rigidbody>();
  input_ = runtime().GetSystem<engine::Input>();
  if (engine::Rigidbody* body = rb_.get()) {
    // Gravity stays off so that the glider does not drop while it waits; Launch turns it on.
    body->setUseGravity(false);
    body->setVelocity(glm::vec3(0.0f));
  } else {
    Logger::LogError(kTag, "The glider has no rigid body; it cannot fly");
  }
  const GliderPart* bodyPart = glider != nullptr ? glider->GetBodyPart() : nullptr;
  // Taken from the same point that GetDistanceTraveled measures, the body part or else the root,
  // so that the distance starts from zero.
  launchZ_ = bodyPart != nullptr ? bodyPart->transform().position().z : transform().position().z;
  canControlGlider_ = true;
}

void GliderFlyingSystem::Launch(float launchForce) {
  // Lets a launch work even if Start has not yet fetched the body.
  if (!rb_)
    rb_ = gameObject().GetComponent<engine::Rigidbody>();
  GliderController* glider = controller();
  spinDir_ = glider != nullptr ? glider->CheckWingBalance() : 0;
  hasLaunched_ = true;
  GliderEvolveManager* evolve = GliderEvolveManager::Instance();
  const LevelGliderData* level = evolve != nullptr ? evolve->GetCurrentLevelData() : nullptr;
  if (level != nullptr) {
    // The speed cap belongs to the level and not to the part, so SetStats leaves it alone.
    maxSpeed = level->maxSpeed;
  } else {
    Logger::LogWarning(kTag, "No glider data for this level; the speed cap stays at " +
                                 std::to_string(maxSpeed) + " m/s");
  }
  engine::Rigidbody* body = rb_.get();
  if (body == nullptr)
    return;
  body->setMass(mass);
  body->setDrag(drag);
  body->setUseGravity(true);
  const glm::vec3 forward = transform().forward();
  // Replaces the velocity instead of adding a force, so launchForce is really a speed: 50 means 50
  // m/s along the nose whatever the mass.
  body->setVelocity(forward * launchForce);
  if (spinDir_ != 0) {
    // A single impulse at launch. A positive value about the forward axis lifts the right side, so
    // a glider with only its right wing rolls to the left.
    body->AddTorque(forward * (kWingBalanceSpin * static_cast<float>(spinDir_)),
                    engine::ForceMode::Impulse);
  }
}

void GliderFlyingSystem::SetStats(const GliderPartItemSO& partSo) {
  mass = partSo.mass;
  drag = partSo.drag;
  liftCoefficient = partSo.liftCoefficient;
  maxLiftForce = partSo.maxLiftForce;
  stallAngle = partSo.stallAngle;
  pseudoGravityMultiplier = partSo.pseudoGravityMultiplier;
}

// Overrides what SetStats loaded, except pseudoGravityMultiplier, which keeps the part's value.
void GliderFlyingSystem::ApplyCustomFlightSettings() {
  FlightBalanceManager* settings = balance();
  if (settings == nullptr || !settings->UseCustomFlightSettings())
    return;
  mass = settings->Mass();
  drag = settings->Drag();
  liftCoefficient = settings->LiftCoefficient();
  maxLiftForce = settings->MaxLiftForce();
  stallAngle = static_cast<float>(settings->StallAngle());
}

// Replaces the stored input instead of adding to it: two calls with 0.6 leave 0.6. The fixed step
// does not clear it, so it keeps acting until another value is set.
void GliderFlyingSystem::AddPitchInput(float value) {
  if (!isCrashed_)
    pitchInput_ = std::clamp(value, -1.0f, 1.0f);
}

void GliderFlyingSystem::AddRollInput(float value) {
  if (!isCrashed_)
    rollInput_ = std::clamp(value, -1.0f, 1.0f);
}

void GliderFlyingSystem::FixedUpdate() {
  engine::Rigidbody* body = rb_.get();
  // Without control the glider gets no lift, steering or speed cap from here, and the rigid body
  // moves on under its own gravity and drag.
  if (!hasLaunched_ || isCrashed_ || !canControlGlider_ || body == nullptr)
    return;
  // The axes of this step, from one read of the pose.
  const glm::quat rotation = transform().rotation();
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
  const glm::vec3 up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
  // Forces added in a step act when it integrates: the velocity reads the same all step long.
  const glm::vec3 velocity = body->velocity();
  const float lift =
      Lift(forward, right, velocity, LiftSettings{liftCoefficient, maxLiftForce, stallAngle});
  // One force and one torque a step, each summed here as the body would have summed its parts (its
  // pending sums start the step at zero): the body is looked up and woken twice, not four times.
  body->AddForce(up * lift + glm::vec3(0.0f, -mass * pseudoGravityMultiplier, 0.0f),
                 engine::ForceMode::Force);
  // Positive pitch lowers the nose. Roll is negated so that positive input banks to the right.
  body->AddTorque(
      right * (pitchInput_ * kResponsiveness) + forward * (-rollInput_ * kResponsiveness),
      engine::ForceMode::Force);
  // Tests the velocity from the start of the step. The forces added above still act afterwards, so
  // the speed can pass the cap slightly until the next step.
  if (glm::length(velocity) > maxSpeed)
    body->setVelocity(CapSpeed(velocity, maxSpeed));
  if (const engine::Input* keys = input_; keys != nullptr && keys->GetKey(engine::Key::Space))
    Brake(kBrakeKeyStrength);
}

// Slows only the motion along the nose, by a share of that speed per second: 20 m/s at strength
// 0.5 gives 10 m/s² whatever the mass. Sideways and vertical motion are left alone.
void GliderFlyingSystem::Brake(float strength) {
  engine::Rigidbody* body = rb_.get();
  if (!hasLaunched_ || isCrashed_ || body == nullptr)
    return;
  const float share = std::clamp(strength, 0.0f, 1.0f);
  const glm::vec3 forward = transform().forward();
  const float ahead = glm::dot(forward, body->velocity());
  // When the glider is still or moving backwards, the braking force would have nothing to slow.
  if (ahead <= 0.0f)
    return;
  const glm::vec3 reversed = forward * -ahead;
  const float step = runtime().time().fixedDeltaTime();
  // A step long enough to remove more than the whole forward speed would throw the glider
  // backwards, so the force is then set to bring that speed exactly to zero.
  if (glm::length(share * reversed) * step > ahead) {
    body->AddForce(reversed / step, engine::ForceMode::Acceleration);
  } else {
    body->AddForce(share * reversed, engine::ForceMode::Acceleration);
  }
}

void GliderFlyingSystem::Crashed() {
  // hasLaunched_ stays set, so code that asks whether the glider is in flight has to check both
  // flags.
  isCrashed_ = true;
  if (engine::Rigidbody* body = rb_.get()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
    body->setUseGravity(true);
  }
}

void GliderFlyingSystem::CompleteLevel() {
  // Cleared before the events, so the fixed step and Brake no longer act. The body keeps its
  // velocity and gravity.
  hasLaunched_ = false;
  EventManager::TriggerEvent(GameConstants::GAMEPLAY_EVENTS::GLIDER_FINISH_LEVEL, EventParam());
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_COMPLETED, EventParam());
}

float GliderFlyingSystem::GetFlyingSpeed() const {
  const engine::Rigidbody* body = rb_.get();
  if (body == nullptr)
    return 0.0f;
  // Counts only the part of the velocity along the nose: (0, -5, 20) with a level nose reads 20.
  // Moving backwards gives a negative speed.
  return glm::dot(body->velocity(), Normalized(transform().forward()));
}

float GliderFlyingSystem::GetAbsoluteFlyingSpeed() const {
  return std::abs(GetFlyingSpeed());
}

float GliderFlyingSystem::GetDistanceTraveled() const {
  // Reads the cached reference without looking it up, as this method is const. Until controller()
  // has filled it, the root's position is used.
  const GliderController* glider = gliderController_.get();
  const GliderPart* bodyPart = glider != nullptr ? glider->GetBodyPart() : nullptr;
  const float z =
      bodyPart != nullptr ? bodyPart->transform().position().z : transform().position().z;
  // Only progress along z counts, not height or sideways drift. From a launch at 10, a body at 135
  // has gone 125, and one that ends behind the launch point reads 0.
  return std::max(0.0f, z - launchZ_);
}

}  // namespace loftwing::game
