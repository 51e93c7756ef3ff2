/*
 * Builds tweens that animate a Transform and hands each to the runtime's TweenManager, tied to the
 * transform's game object. Moves and scales are plain value tweens around a getter and a setter;
 * rotations and paths have their own classes because their end angles or curve depend on the state
 * at the start. The tweens hold a bare pointer or reference to the transform and so rely on the
 * target set here: the manager ends a tween whose target is gone before stepping it.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::engine::tweens {
namespace {

TweenManager& ManagerOf(Transform& transform) {
  return TweenManager::Of(transform.gameObject().runtime());
}

// SetTarget returns a plain Tween, so the typed reference is handed back instead and callers can
// still chain From.
template <class T>
ValueTween<T>& Owned(Transform& transform, ValueTween<T>& tween) {
  tween.SetTarget(transform.gameObject());
  return tween;
}

// Takes off the nearest whole number of turns, leaving a turn in [-180, 180]: 350 becomes -10 and
// -340 becomes 20. Halves round away from zero, so exactly 180 comes out as -180.
float ShortestTurn(float degrees) {
  return degrees - 360.0f * std::round(degrees / 360.0f);
}

// Euler angles read back from a rotation are normalised to [0, 360), so the fast mode picks the
// nearer way round per axis once the start angles are known.
class EulerTween final : public ValueTween<glm::vec3> {
 public:
  EulerTween(Getter getter, Setter setter, glm::vec3 to, float duration, RotateMode mode)
      : ValueTween(std::move(getter), std::move(setter), to, duration), mode_(mode) {}

 protected:
  void Start() override {
    ValueTween::Start();
    if (mode_ != RotateMode::Fast)
      return;
    // The base has settled the start angles by now, whether read or given by From. From 350 to 10
    // the turn is -340, shortened to 20, so the end becomes 370 and the tween crosses zero instead
    // of going back through 180.
    const glm::vec3 turn = to() - from();
    to() = from() + glm::vec3(ShortestTurn(turn.x), ShortestTurn(turn.y), ShortestTurn(turn.z));
  }

 private:
  RotateMode mode_;
};

class PathTween final : public Tween {
 public:
  PathTween(Transform& transform, std::vector<glm::vec3> points, float duration, int resolution)
      : transform_(transform),
        points_(std::move(points)),
        duration_(duration > 0.0f ? duration : 0.0f),
        resolution_(resolution),
        path_({}) {}

 protected:
  float RunDuration() const override { return duration_; }
  // The curve is built here because the start position is unknown earlier; path_ is an empty
  // placeholder until then. GoTo calls this once, which matters because the points are moved out.
  void Start() override {
    const glm::vec3 here = transform_.position();
    // A first point within 1e-5 of the transform already counts as the start; inserting another
    // would put two coinciding points at the head of the curve.
    if (points_.empty() || glm::distance(points_.front(), here) > 1e-5f) {
      points_.insert(points_.begin(), here);
    }
    path_ = CatmullRomPath(std::move(points_), resolution_);
  }
  void Render(float easedFraction) override {
    transform_.SetPosition(path_.PointAt(easedFraction));
  }

 private:
  Transform& transform_;
  std::vector<glm::vec3> points_;
  float duration_;
  int resolution_;
  CatmullRomPath path_;
};

ValueTween<float>& LocalMoveAxis(Transform& transform, int axis, float to, float duration) {
  Transform* t = &transform;
  return Owned(transform,
               ManagerOf(transform).To<float>([t, axis] { return t->localPosition()[axis]; },
                                              [t, axis](const float& value) {
                                                // Reads the whole position back at each step and
                                                // replaces one component, so tweens on different
                                                // axes of one transform can run together.
                                                glm::vec3 p = t->localPosition();
                                                p[axis] = value;
                                                t->SetLocalPosition(p);
                                              },
                                              to, duration));
}

}  // namespace

ValueTween<glm::vec3>& Move(Transform& transform, glm::vec3 to, float duration) {
  Transform* t = &transform;
  return Owned(transform, ManagerOf(transform).To<glm::vec3>(
                              [t] { return t->position(); },
                              [t](const glm::vec3& v) { t->SetPosition(v); }, to, duration));
}

ValueTween<glm::vec3>& LocalMove(Transform& transform, glm::vec3 to, float duration) {
  Transform* t = &transform;
  return Owned(transform, ManagerOf(transform).To<glm::vec3>(
                              [t] { return t->localPosition(); },
                              [t](const glm::vec3& v) { t->SetLocalPosition(v); }, to, duration));
}

ValueTween<float>& LocalMoveX(Transform& transform, float to, float duration) {
  return LocalMoveAxis(transform, 0, to, duration);
}

ValueTween<float>& LocalMoveY(Transform& transform, float to, float duration) {
  return LocalMoveAxis(transform, 1, to, duration);
}

ValueTween<glm::vec3>& Scale(Transform& transform, glm::vec3 to, float duration) {
  Transform* t = &transform;
  return Owned(transform, ManagerOf(transform).To<glm::vec3>(
                              [t] { return t->localScale(); },
                              [t](const glm::vec3& v) { t->SetLocalScale(v); }, to, duration));
}

ValueTween<glm::vec3>& Scale(Transform& transform, float to, float duration) {
  return Scale(transform, glm::vec3(to), duration);
}

ValueTween<glm::vec3>& Rotate(Transform& transform, glm::vec3 to, float duration, RotateMode mode) {
  Transform* t = &transform;
  // Built directly because To makes plain value tweens, which would not shorten the turn.
  auto tween = std::make_unique<EulerTween>([t] { return t->eulerAngles(); },
                                            [t](const glm::vec3& v) { t->SetEulerAngles(v); }, to,
                                            duration, mode);
  return Owned<glm::vec3>(transform, ManagerOf(transform).Add(std::move(tween)));
}

ValueTween<glm::vec3>& LocalRotate(Transform& transform, glm::vec3 to, float duration,
                                   RotateMode mode) {
  Transform* t = &transform;
  auto tween = std::make_unique<EulerTween>([t] { return t->localEulerAngles(); },
                                            [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); },
                                            to, duration, mode);
  return Owned<glm::vec3>(transform, ManagerOf(transform).Add(std::move(tween)));
}

Tween& Path(Transform& transform, std::vector<glm::vec3> points, float duration, int resolution) {
  auto tween = std::make_unique<PathTween>(transform, std::move(points), duration, resolution);
  return ManagerOf(transform).Add(std::move(tween)).SetTarget(transform.gameObject());
}

}  // namespace loftwing::engine::tweens
