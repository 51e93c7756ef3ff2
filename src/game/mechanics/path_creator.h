#pragma once
// A path drawn with the finger on the ground: while the pointer is held, ground points under it
// join the path when they are a little away from the last one (and not too far: a jump is not a
// path); touching the path near one of its points again resumes it from there. Releasing reports
// the finished path. A line shows the path, a trail effect follows its head.

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class LineRenderer;
class ParticleSystem;
}  // namespace loftwing::engine

namespace loftwing::game {

class PathCreator : public engine::Component {
 public:
  // The layer the path is drawn on, named "Ground" in the scenes.
  static constexpr int kGroundLayer = 9;
  // A new point is further than this from the last one, and no further than kMaxStep.
  static constexpr float kMinStep = 0.1f;
  static constexpr float kMaxStep = 2.5f;
  // A touch this close to a point of the path (but not within kMinStep) resumes from it.
  static constexpr float kResumeReach = 1.0f;
  static constexpr float kTrailDelay = 0.1f;
  // Points sit this far above the ground, so that the line is not hidden in it.
  static constexpr float kLift = 0.01f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void AddPoint(const glm::vec3& point);
  void Clear();
  // +infinity when there are no points.
  float DistanceToLastPoint(const glm::vec3& point) const;
  static float DistanceToPoint(const glm::vec3& point, const glm::vec3& targetPoint);
  void moveTrail(const glm::vec3& position);

  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<glm::vec3> points;
  std::function<void(const std::vector<glm::vec3>&)> onNewPathCreated = [](const auto&) {};
  std::function<void()> onPathCreationStarted = [] {};
  std::function<void()> onPathReset = [] {};
  engine::Ref<engine::GameObject> container;
  // Set with the scene: the effect among the creator's children that follows the path's head.
  engine::Ref<engine::ParticleSystem> trailEffect;
  bool showTrail = true;
  bool isInteractable = true;
  bool isDrawing = true;

 private:
  bool CanDraw() const;
  void OnGroundHit(const glm::vec3& hit);
  // Drops the path from the first point that a touch at `hit` may resume from, then goes on from
  // `hit`; nothing when no point is within reach.
  void TryResume(const glm::vec3& hit);
};

}  // namespace loftwing::game
