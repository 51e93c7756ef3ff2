#pragma once
// The glider's root component. It fits the glider for the level (opens the parts the glider
// upgrade unlocked and gives the flight model the current part's values), announces the level's
// start and end points, starts the flight when the launch asks, turns ground contact into a crash
// that scatters the parts and the finish trigger into a completed level, waits for the crashed
// body to settle to record the distance, spins the propellers and tilts the glider while it is
// dragged back for launch.
//
// What the displays read: Launched(), IsCrashed(), IsFinished(), GetFlyingSpeed(),
// GetDistanceTraveled(), startPoint()/endPoint() (valid once hasLevelProgress()), the flight's
// rigid body through flightBody(), and the body part through GetBodyPart().

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"
#include "game/flight/glider/glider_part.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class FlightArea;
class FlightBalanceManager;
class GliderEvolveManager;
class GliderFlyingSystem;
class LevelScreen;

class GliderController : public engine::Component {
 public:
  // A crashed body that is still moving this long after the crash ends the flight where it is.
  static constexpr float kSettleTimeout = 10.0f;
  static constexpr float kSettleSpeed = 0.1f;
  static constexpr float kSettleTime = 0.5f;
  // The keyboard test launch's speed without custom flight settings.
  static constexpr float kKeyboardTakeOffSpeed = 50.0f;
  // Degrees per second per m/s of forward speed.
  static constexpr float kPropellerSpin = 100.0f;

  engine::Ref<GliderFlyingSystem> gliderFlyingSystem;
  std::vector<engine::Ref<GliderPart>> gliderParts;
  std::vector<engine::Ref<engine::GameObject>> propellers;
  float maxYawAngle = 15.0f;
  float maxTiltAngle = 20.0f;
  float tiltSmoothSpeed = 6.0f;
  bool enableTilt = true;
  // Degrees the nose points up while the glider waits and is dragged on its launch field; the
  // launch leaves along the nose, so the glider starts climbing.
  float restPitch = 0.0f;
  // The keyboard test controls (Q/E pitch, Z/C roll, Space takes off); debug builds only.
  bool activated = false;
  // The finish line has been crossed.
  bool completeLevel = false;

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

  GliderFlyingSystem* GetGliderFlyingSystem() const { return gliderFlyingSystem.get(); }
  bool Activate() const { return activated; }
  void Activate(bool on) { activated = on; }

  void Launch(float strength);
  // Does nothing to a glider that has launched, crashed or finished.
  void TakeOff(float takeOffSpeed);
  // Neither launched, crashed nor finished: the glider still waits on its launch field.
  bool CanTakeOff() const;

  float GetFlyingSpeed() const;
  float GetDistanceTraveled() const;
  bool Launched() const;
  bool IsCrashed() const;
  bool IsFinished() const { return completeLevel; }
  // The crashed body has come to rest (or the flight was ended where it was), and the distance
  // then recorded, in whole metres.
  bool IsSettled() const { return settled_; }
  int settledDistance() const { return settledDistance_; }

  GliderPart* GetBodyPart() const;
  int CheckWingBalance();
  bool IsPartActive(GliderPartName name) const;
  // The rigid body of the flight (the root's), whatever happened to the parts since.
  engine::Rigidbody* flightBody() const;

  void HandleTilt(float minX, float maxX);
  void UpdateGliderStats(int currLevelIndex, int localLevel);
  void OpenAllUnlockedParts(int currLevelIndex, int localLevel);
  void TryOpenPart(GliderPartName partName);
  // Fits the glider and announces the level's progress points, as the level's start does; a glider
  // given after a play-on is fitted this way.
  void FitForLevel();

  // The level's start (the body part when fitted) and end (the finish line), for the progress bar.
  bool hasLevelProgress() const { return endPoint_.has_value(); }
  glm::vec3 startPoint() const { return startPoint_; }
  glm::vec3 endPoint() const { return endPoint_.value_or(startPoint_); }

  void MobilePointUp();
  void MobilePointDown();
  void MobileRollLeft();
  void MobileRollRight();
  void MobileTurnLeft() {}
  void MobileTurnRight() {}
  void MobileReleaseTurnLeft() {}
  void MobileReleaseTurnRight() {}

 private:
  void OnLevelStarted(const EventParam& param);
  void OnPowerupSet(const EventParam& param);
  void OnGliderCrashed(const EventParam& param);
  void OnCharacterCollided(const EventParam& param);
  void InitGliderPowerup();
  void InitLevelProgress();
  // While the glider waits, it stands as high above its pad as the Height bought lifts it.
  void RaiseToLaunchHeight();
  void KeyboardTestControls();
  void SpinPropellers();
  void CrashOnGround();
  void ScatterParts();
  // Ends a flight that left the course, as a crash that settled where it is.
  void CheckCourseBounds();
  void RecordSettled();
  engine::Routine SettleWait();
  GliderEvolveManager* evolve();
  FlightBalanceManager* balance();

  EventSubscriptions subscriptions_;
  engine::Ref<FlightBalanceManager> flightBalanceManager_;
  engine::Ref<GliderEvolveManager> gliderEvolveManager_;
  engine::Ref<LevelScreen> levelScreen_;
  engine::Ref<FlightArea> flightArea_;
  engine::Ref<engine::Rigidbody> flightBody_;
  glm::vec3 startPoint_{0.0f};
  std::optional<glm::vec3> endPoint_;
  bool settled_ = false;
  int settledDistance_ = 0;
  bool settleWaitStarted_ = false;
};

}  // namespace loftwing::game
