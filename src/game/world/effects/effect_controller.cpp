/*
 * Makes the copies once at start, leaving out those without a BaseEffect, and hands them out in a
 * ring. When more trails fly than there are copies, the oldest is cut short and reused.
 */
#include "game/world/effects/effect_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"

namespace loftwing::game {

glm::vec3 EffectController::StartPosition() const {
  const engine::GameObject* container = moveCountContainer.get();
  return container != nullptr ? container->transform().position() : transform().position();
}

void EffectController::Start() {
  for (int i = 0; i < effectCount; ++i) {
    engine::GameObject* copy = runtime().templates().Instantiate(effect, &transform());
    BaseEffect* played = copy != nullptr ? copy->GetComponent<BaseEffect>() : nullptr;
    if (played == nullptr)
      continue;
    copy->transform().SetPosition(StartPosition());
    played->stop();
    effects_.emplace_back(played);
  }
}

void EffectController::PlayTrailEffect(const glm::vec3& endPos, float duration) {
  if (effects_.empty())
    return;
  BaseEffect* trail = effects_[static_cast<std::size_t>(effectIndex_)].get();
  // Advances before the null test, so a copy that is gone costs one trail and does not block the
  // ring. Three copies run 0, 1, 2, 0.
  effectIndex_ = (effectIndex_ + 1) % static_cast<int>(effects_.size());
  if (trail == nullptr)
    return;
  trail->stop();
  // The old flight must end first, or it would keep pulling the copy towards its former end.
  engine::TweenManager::Of(runtime()).Kill(trail->gameObject());
  trail->transform().SetPosition(StartPosition());
  trail->play();
  engine::tweens::Move(trail->transform(), endPos, duration);
}

}  // namespace loftwing::game
