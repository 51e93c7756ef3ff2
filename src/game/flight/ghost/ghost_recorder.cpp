/*
 * Turns one flight into a GhostTrack, driven by the glider's events. The launch resets the track,
 * FixedUpdate fills it, and a settled body or a finished level supplies the distance and leads to
 * Offer. The glider found at launch is kept in a ref, and without it neither sampling nor offering
 * happens.
 */
#include "game/flight/ghost/ghost_recorder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/flight/ghost/ghost_manager.h"
#include "game/flight/glider/glider_controller.h"
#include "game/flight/glider_spawner.h"
#include "game/framework/events/game_constants.h"

namespace loftwing::game {
namespace {
using Gameplay = GameConstants::GAMEPLAY_EVENTS;
}

void GhostRecorder::Awake() {
  track_.poses.reserve(GhostTrack::kMaxPoses);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_LAUNCHED, &GhostRecorder::OnLaunched);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_CRASHED, &GhostRecorder::OnCrashed);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_BODY_SETTLED,
                                    &GhostRecorder::OnSettled);
  subscriptions_.ListenWhileEnabled(*this, Gameplay::GLIDER_FINISH_LEVEL,
                                    &GhostRecorder::OnFinished);
}

void GhostRecorder::OnLaunched(const EventParam&) {
  const GliderSpawner* spawner = gameObject().GetComponent<GliderSpawner>();
  glider_ = spawner != nullptr ? spawner->current() : nullptr;
  if (!glider_)
    return;
  // A whole number of steps, so that every sample lands on a step.
  const float step = runtime().time().fixedDeltaTime();
  // At a step of 0.02 s this gives 5 steps and an interval of 0.1 s; at 0.03 s it gives 3 steps
  // and 0.09 s. The minimum of 1 keeps the modulo in FixedUpdate from dividing by zero when steps
  // are long.
  stepsPerSample_ = std::max(1, static_cast<int>(std::lround(GhostTrack::kSampleInterval / step)));
  track_.interval = step * static_cast<float>(stepsPerSample_);
  // Clearing keeps the capacity reserved in Awake.
  track_.poses.clear();
  step_ = 0;
  recording_ = true;
  offered_ = false;
}

void GhostRecorder::FixedUpdate() {
  const GliderController* glider = glider_.get();
  if (!recording_ || glider == nullptr)
    return;
  if (step_ % stepsPerSample_ == 0 && track_.poses.size() < GhostTrack::kMaxPoses) {
    const engine::Transform& pose = glider->transform();
    track_.poses.push_back({pose.position(), pose.rotation()});
  }
  ++step_;
}

void GhostRecorder::OnCrashed(const EventParam&) {
  // Only the sampling stops here; the distance is read once the body has settled.
  recording_ = false;
}

void GhostRecorder::OnSettled(const EventParam&) {
  if (const GliderController* glider = glider_.get())
    Offer(glider->settledDistance());
}

void GhostRecorder::OnFinished(const EventParam&) {
  recording_ = false;
  if (const GliderController* glider = glider_.get())
    Offer(static_cast<int>(std::nearbyint(glider->GetDistanceTraveled())));
}

void GhostRecorder::Offer(int distance) {
  GhostManager* ghosts = GhostManager::Instance();
  if (offered_ || ghosts == nullptr)
    return;
  const std::optional<GhostIdentity> identity = CurrentGhostIdentity(course);
  if (!identity)
    return;
  // Set only once an identity is known, so an offer without one does not use up the flight's
  // single offer. Later settle or finish events then do nothing until the next launch.
  offered_ = true;
  track_.identity = *identity;
  track_.distance = distance;
  ghosts->Offer(track_);
}

}  // namespace loftwing::game
