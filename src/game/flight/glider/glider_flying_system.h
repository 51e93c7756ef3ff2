#pragma once
// The glider's flight model, on the glider's root beside its GliderController and the one rigid
// body that carries the whole glider. Before launch it holds the body still with gravity off; the
// launch gives the body its mass, drag and launch velocity; then each physics step while the
// glider is under control it adds lift along the glider's up axis, an extra downward pull and the
// pitch and roll torques, and caps the speed. The per-step work allocates nothing.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"

namespace loftwing::engine {
class Input;
}

namespace loftwing::game {

class FlightBalanceManager;
class GliderController;
struct GliderPartItemSO;

// The lift of one step, from the glider's axes and its velocity (see Lift below).
struct LiftSettings {
  float liftCoefficient = 1.5f;
  float maxLiftForce = 40.0f;
  float stallAngle = 25.0f;
};

class GliderFlyingSystem : public engine::Component {
 public:
  // Torque per unit of pitch or roll input, newton-metres.
  static constexpr float kResponsiveness = 20.0f;
  // Below this speed the wings give nothing.
  static constexpr float kMinLiftSpeed = 0.1f;
  // The launch spin of a glider with one wing missing, an impulse about its forward axis.
  static constexpr float kWingBalanceSpin = 60.0f;
  // Held on the keyboard's space key in flight.
  static constexpr float kBrakeKeyStrength = 0.5f;

  // The signed angle of attack in degrees: from the nose to the direction of flight, about the
  // right axis, positive when the velocity points below the nose.
  static float AngleOfAttack(const glm::vec3& forward, const glm::vec3& right,
                             const glm::vec3& velocity);
  // The signed lift along the up axis, newtons: a fifth beyond the stall angle, linear in the
  // forward speed (negative flying tail first), clamped to the maximum force; 0 below
  // kMinLiftSpeed.
  static float Lift(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& velocity,
                    const LiftSettings& settings);
  // The velocity after the speed cap: above `cap`, the same direction at exactly `cap`.
  static glm::vec3 CapSpeed(const glm::vec3& velocity, float cap);

  // Tunable values; every one is replaced by SetStats, the custom settings or the launch.
  float mass = 1.0f;
  float drag = 0.01f;
  float maxSpeed = 60.0f;
  float liftCoefficient = 1.5f;
  float maxLiftForce = 40.0f;
  float stallAngle = 25.0f;
  float pseudoGravityMultiplier = 1.5f;

  void Start() override;
  void FixedUpdate() override;

  // Starts the flight at `launchForce` m/s along the nose.
  void Launch(float launchForce);
  void SetStats(const GliderPartItemSO& partSo);
  void ApplyCustomFlightSettings();

  // Replace the command (clamped to [-1, 1]); ignored after a crash. Positive pitch pushes the
  // nose down, positive roll drops the right wing.
  void AddPitchInput(float value);
  void AddRollInput(float value);
  void AddYawInput(float /*value*/) {}
  void StopYawInput() {}
  float pitchInput() const { return pitchInput_; }
  float rollInput() const { return rollInput_; }

  // Velocity along the nose, m/s; negative flying tail first.
  float GetFlyingSpeed() const;
  float GetAbsoluteFlyingSpeed() const;
  // How far the body part is ahead of where it stood when the level began, metres (never below
  // 0).
  float GetDistanceTraveled() const;
  float launchZ() const { return launchZ_; }

  // Removes up to `strength` (0..1) of the forward motion per second, at most all of it in a step.
  void Brake(float strength);
  // Stops the body where it is and hands it to gravity; the flight is over.
  void Crashed();
  // At the finish line: the per-step forces stop and the finish is announced.
  void CompleteLevel();

  bool Launched() const { return hasLaunched_; }
  bool IsCrashed() const { return isCrashed_; }
  void IsCrashed(bool crashed) { isCrashed_ = crashed; }
  bool CanControlGlider() const { return canControlGlider_; }
  void CanControlGlider(bool canControl) { canControlGlider_ = canControl; }
  float ResponseModifier() const { return kResponsiveness; }
  // -1, 0 or +1: the launch spin chosen from the wing balance.
  int spinDir() const { return spinDir_; }

  // The body the flight moves; none before Start.
  engine::Rigidbody* rb() const;

 private:
  FlightBalanceManager* balance();
  GliderController* controller();

  engine::Ref<engine::Rigidbody> rb_;
  // The runtime's input system, for the brake key; systems live as long as the runtime.
  const engine::Input* input_ = nullptr;
  engine::Ref<FlightBalanceManager> flightBalanceManager_;
  engine::Ref<GliderController> gliderController_;
  bool hasLaunched_ = false;
  bool isCrashed_ = false;
  float launchZ_ = 0.0f;
  int spinDir_ = 0;
  float pitchInput_ = 0.0f;
  float rollInput_ = 0.0f;
  bool canControlGlider_ = true;
};

}  // namespace loftwing::game
