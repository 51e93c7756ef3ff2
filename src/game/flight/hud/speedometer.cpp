/*
 * Listens for launch, crash and respawn events and, between a launch and the next respawn,
 * refreshes a number and a needle each frame from the tracked flying system. The launch handler
 * fixes the scale the needle is read against and fades the container in. The crash only fades it
 * out, so readings go on behind the fade. A respawn retargets, stops the updates and hides the
 * container until the next launch.
 */
#include "game/flight/hud/speedometer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider/glider_flying_system.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/progression/glider_evolve_manager.h"

namespace loftwing::game {
namespace {
constexpr const char* kTag = "Speedometer";
}

std::string Speedometer::SpeedText(float metresPerSecond) {
  // The fraction is cut off, not rounded: 27.7 m/s is 99.72 km/h and reads "99 km/h".
  const double kilometresPerHour =
      std::trunc(static_cast<double>(metresPerSecond) * kKilometresPerHourPerMetrePerSecond);
  return std::to_string(static_cast<long long>(kilometresPerHour)) + " km/h";
}

float Speedometer::NeedleAngle(float metresPerSecond) const {
  // Guards the division below; written as a negation so that a NaN cap also ends at the minimum
  // angle.
  if (!(maxSpeed > 0.0f))
    return minSpeedArrowAngle;
  // With a cap of 50 and the default angles, 12.5 m/s gives a share of 0.25 and an angle of 120 +
  // 0.25 * -240 = 60.
  const float share = std::clamp(metresPerSecond / maxSpeed, 0.0f, 1.0f);
  return minSpeedArrowAngle + share * (maxSpeedArrowAngle - minSpeedArrowAngle);
}

void Speedometer::Awake() {
  using Gameplay = GameConstants::GAMEPLAY_EVENTS;
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED,
                                    &Speedometer::OnGliderLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_CRASHED, &Speedometer::OnGliderCrashed);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_RESPAWNED,
                                    &Speedometer::OnGliderRespawned);
}

void Speedometer::Start() {
  if (engine::CanvasGroup* group = container.get())
    group->gameObject().SetActive(false);
}

void Speedometer::Update() {
  if (!launched)
    return;
  // If the target is gone, the last speed read stays on the label and needle.
  if (const GliderFlyingSystem* flight = target.get())
    speed = flight->GetAbsoluteFlyingSpeed();
  if (engine::Text* label = speedLabel.get())
    label->text = SpeedText(speed);
  if (engine::GameObject* needle = arrow.get())
    needle->transform().SetLocalEulerAngles({0.0f, 0.0f, NeedleAngle(speed)});
}

void Speedometer::TakeTarget(const EventParam& param) {
  if (const GliderController* glider = param.paramGliderController.get())
    target = glider->GetGliderFlyingSystem();
}

void Speedometer::OnGliderLaunched(const EventParam& param) {
  // Must come first, because the fallback below reads the cap from the target.
  TakeTarget(param);
  GliderEvolveManager* evolve = GliderEvolveManager::Instance();
  if (const LevelGliderData* data = evolve != nullptr ? evolve->GetCurrentLevelData() : nullptr) {
    maxSpeed = data->maxSpeed;
  } else if (const GliderFlyingSystem* flight = target.get()) {
    // Without the level's glider data the launch kept the flight model's cap.
    Logger::LogWarning(kTag, "No glider data for the level; the needle follows the glider's cap");
    maxSpeed = flight->maxSpeed;
  }
  launched = true;
  engine::CanvasGroup* group = container.get();
  if (group == nullptr)
    return;
  // A fade-out left from an earlier crash would otherwise work against this fade-in.
  engine::TweenManager::Of(runtime()).Kill(*group);
  group->alpha = 0.0f;
  group->gameObject().SetActive(true);
  engine::tweens::Fade(*group, 1.0f, kFadeTime);
}

void Speedometer::OnGliderCrashed(const EventParam&) {
  engine::CanvasGroup* group = container.get();
  if (group == nullptr)
    return;
  // The callback runs after the fade, when the group may already be destroyed, so it holds a Ref
  // and looks the group up again.
  engine::Ref<engine::CanvasGroup> fading(group);
  engine::tweens::Fade(*group, 0.0f, kFadeTime).OnComplete([fading] {
    if (engine::CanvasGroup* faded = fading.get())
      faded->gameObject().SetActive(false);
  });
}

void Speedometer::OnGliderRespawned(const EventParam& param) {
  TakeTarget(param);
  launched = false;
  if (engine::CanvasGroup* group = container.get()) {
    engine::TweenManager::Of(runtime()).Kill(*group);
    group->gameObject().SetActive(false);
  }
}

}  // namespace loftwing::game
