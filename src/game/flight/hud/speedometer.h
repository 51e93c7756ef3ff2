#pragma once
// The glider's forward speed in flight, as a number in km/h and as a needle between two angles.
// It wakes up at the launch, fades out at the crash, and waits again for the launch of a fresh
// glider after a play-on.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class CanvasGroup;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class GliderFlyingSystem;

class Speedometer : public engine::Component {
 public:
  static constexpr double kKilometresPerHourPerMetrePerSecond = 3.6;
  static constexpr float kFadeTime = 0.3f;

  // The speed as the label writes it: whole km/h, truncated.
  static std::string SpeedText(float metresPerSecond);
  // The needle's z angle at a speed: the minimum angle at 0 (and for a cap of 0 or less), the
  // maximum at the cap and beyond.
  float NeedleAngle(float metresPerSecond) const;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Set with the scene; the launch and a fresh glider replace `target`.
  engine::Ref<engine::CanvasGroup> container;
  engine::Ref<GliderFlyingSystem> target;
  float minSpeedArrowAngle = 120.0f;
  float maxSpeedArrowAngle = -120.0f;
  engine::Ref<engine::Text> speedLabel;
  engine::Ref<engine::GameObject> arrow;

  // The cap the needle is scaled to, taken at the launch.
  float maxSpeed = 0.0f;
  float speed = 0.0f;
  bool launched = false;

 private:
  void OnGliderLaunched(const EventParam& param);
  void OnGliderCrashed(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);
  void TakeTarget(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
