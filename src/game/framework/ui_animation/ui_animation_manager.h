#pragma once
// One-call animations on the general tween library, for screens that pulse or slide an element:
// a scale pulse out and back, and moves of a local or anchored y.

#include "engine/tween/ease.h"
#include "engine/tween/fwd.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::engine {
class RectTransform;
class Transform;
}  // namespace loftwing::engine

namespace loftwing::game {

class UIAnimationManager : public SingletonComponent<UIAnimationManager> {
 public:
  // To the current scale times `scaleOffset` in duration / 2, then back in duration / 2.
  engine::Tween& AnimationScale(engine::Transform& target, float scaleOffset, float duration,
                                engine::Ease ease);
  engine::Tween& AnimationMoveY(engine::Transform& target, float endValue, float duration,
                                engine::Ease ease);
  engine::Tween& AnimationRectMoveY(engine::RectTransform& target, float endValue, float duration,
                                    engine::Ease ease);
};

}  // namespace loftwing::game
