/*
 * Builds a list of ground points from a held pointer. Update casts the pointer onto the ground
 * layer and hands a hit to OnGroundHit, which appends to a path in progress or, when isDrawing is
 * off and points remain, lets TryResume find where to pick it up. The points outlive the release,
 * which makes resuming possible; Clear empties them.
 */
#include "game/mechanics/path_creator.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_query.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/flow/game_manager.h"
#include "game/framework/utilities/utilities.h"
#include "game/mechanics/pointer_ray.h"

namespace loftwing::game {

void PathCreator::Awake() {
  lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
}

void PathCreator::Start() {
  StartRoutine(Utilities::ExecuteAfterTime(kTrailDelay, [this] {
    engine::ParticleSystem* trail = trailEffect.get();
    if (trail == nullptr)
      return;
    showTrail ? trail->Play() : trail->Stop();
  }));
}

void PathCreator::Update() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr || !CanDraw())
    return;
  if (input->GetPrimary()) {
    if (const std::optional<engine::RaycastHit> hit = CastFromMainCamera(
            runtime(), input->lastPointerPosition(), engine::LayerBit(kGroundLayer)))
      OnGroundHit(hit->point);
  }
  if (input->GetPrimaryUp()) {
    // A release that never touched the ground has no path to report.
    if (isDrawing && !points.empty())
      onNewPathCreated(points);
    isDrawing = false;
  }
}

bool PathCreator::CanDraw() const {
  if (!isInteractable || !GameManager::Exists())
    return false;
  const GameManager& game = *GameManager::Instance();
  return game.GameIsRunning && !game.StopDrawing;
}

// A hit outside the step range is ignored, not clamped: 3 away from the last point adds nothing,
// while 0.5 away joins. The empty path needs its own test because its distance is infinity, which
// would fail the upper limit.
void PathCreator::OnGroundHit(const glm::vec3& hit) {
  if (!points.empty() && !isDrawing) {
    TryResume(hit);
  } else if (points.empty() ||
             (DistanceToLastPoint(hit) > kMinStep && DistanceToLastPoint(hit) <= kMaxStep)) {
    AddPoint(hit);
    isDrawing = true;
  }
  if (points.size() == 2)
    onPathCreationStarted();
}

void PathCreator::TryResume(const glm::vec3& hit) {
  // The search runs from the start and takes the first point in reach, not the nearest. With
  // points at x 0, 1, 2 and 3 and a touch at 2.5, the point at 2 matches; it and the one at 3 go,
  // leaving 0, 1 and 2.5.
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float distance = DistanceToPoint(hit, points[i]);
    if (distance > kMinStep && distance <= kResumeReach) {
      points.resize(i);
      AddPoint(hit);
      isDrawing = true;
      return;
    }
  }
}

void PathCreator::AddPoint(const glm::vec3& point) {
  // The stored and drawn point is lifted, while the trail gets the ground point.
  points.emplace_back(point.x, point.y + kLift, point.z);
  if (engine::LineRenderer* line = lineRenderer.get())
    line->SetPositions(points);
  if (showTrail)
    moveTrail(point);
}

void PathCreator::Clear() {
  isDrawing = false;
  points.clear();
  if (engine::LineRenderer* line = lineRenderer.get())
    line->SetPositionCount(0);
  // Called last, so the callback finds the path already empty.
  onPathReset();
}

float PathCreator::DistanceToLastPoint(const glm::vec3& point) const {
  if (points.empty())
    return std::numeric_limits<float>::infinity();
  return DistanceToPoint(point, points.back());
}

float PathCreator::DistanceToPoint(const glm::vec3& point, const glm::vec3& targetPoint) {
  return glm::distance(point, targetPoint);
}

void PathCreator::moveTrail(const glm::vec3& position) {
  if (engine::ParticleSystem* trail = trailEffect.get())
    trail->transform().SetPosition(position);
}

}  // namespace loftwing::game
