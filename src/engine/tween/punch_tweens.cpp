/*
 * Swings a transform's scale along a decaying sine. PunchScale hands the tween to the runtime's
 * manager and ties it to the object. Start records the scale when the tween's time comes, and
 * Render adds the punch's share to that record.
 */
#include "engine/tween/punch_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::engine::tweens {
namespace {

class PunchScaleTween final : public Tween {
 public:
  PunchScaleTween(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                  float elasticity)
      : transform_(transform),
        punch_(punch),
        duration_(std::max(duration, 0.0f)),
        vibrato_(vibrato),
        elasticity_(elasticity) {}

 protected:
  float RunDuration() const override { return duration_; }
  void Start() override { from_ = transform_.localScale(); }
  void Render(float easedFraction) override {
    // Built on from_, not on the current scale, so steps never add up.
    transform_.SetLocalScale(from_ + punch_ * PunchShape(easedFraction, vibrato_, elasticity_));
  }

 private:
  Transform& transform_;
  glm::vec3 punch_;
  float duration_;
  int vibrato_;
  float elasticity_;
  glm::vec3 from_{1.0f};
};

}  // namespace

float PunchShape(float t, int vibrato, float elasticity) {
  const float clamped = std::clamp(t, 0.0f, 1.0f);
  if (clamped >= 1.0f)
    return 0.0f;
  // vibrato counts half waves, alternately forward and back. With vibrato 10 and elasticity 0.5, t
  // = 0.05 gives 1 * 0.95 = 0.95 and t = 0.15 gives -1 * 0.5 * 0.85 = -0.425.
  float swing =
      std::sin(clamped * static_cast<float>(std::max(vibrato, 1)) * std::numbers::pi_v<float>);
  if (swing < 0.0f)
    swing *= std::clamp(elasticity, 0.0f, 1.0f);
  return swing * (1.0f - clamped);
}

Tween& PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato,
                  float elasticity) {
  Tween& tween =
      TweenManager::Of(transform.gameObject().runtime())
          .Add(std::make_unique<PunchScaleTween>(transform, punch, duration, vibrato, elasticity));
  // Lets the manager drop the tween once the object is gone, before transform_ is used again.
  tween.SetTarget(transform.gameObject());
  return tween;
}

}  // namespace loftwing::engine::tweens
