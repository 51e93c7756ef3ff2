/*
 * Thin wrappers that build tweens, give them the ease and return a reference to the result: one
 * tween for each move, two played in sequence for the pulse.
 */
#include "game/framework/ui_animation/ui_animation_manager.h"

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace loftwing::game {

engine::Tween& UIAnimationManager::AnimationScale(engine::Transform& target, float scaleOffset,
                                                  float duration, engine::Ease ease) {
  // Read up front because the second half returns to it, so the target should be at its resting
  // scale when called. From scale 1 with offset 1.2 and duration 0.4, it reaches 1.2 after 0.2 s
  // and 1 again after 0.4 s.
  const glm::vec3 before = target.localScale();
  const float half = duration * 0.5f;
  engine::Sequence& pulse = engine::TweenManager::Of(runtime()).NewSequence();
  pulse.Append(engine::tweens::Scale(target, before * scaleOffset, half).SetEase(ease));
  pulse.Append(engine::tweens::Scale(target, before, half).SetEase(ease));
  return pulse;
}

engine::Tween& UIAnimationManager::AnimationMoveY(engine::Transform& target, float endValue,
                                                  float duration, engine::Ease ease) {
  return engine::tweens::LocalMoveY(target, endValue, duration).SetEase(ease);
}

engine::Tween& UIAnimationManager::AnimationRectMoveY(engine::RectTransform& target, float endValue,
                                                      float duration, engine::Ease ease) {
  return engine::tweens::AnchorPosY(target, endValue, duration).SetEase(ease);
}

}  // namespace loftwing::game
