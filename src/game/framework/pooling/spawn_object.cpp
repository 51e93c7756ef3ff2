#include "game/framework/pooling/spawn_object.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/framework/pooling/object_pool.h"
#include "game/framework/ui_animation/ui_animation.h"

namespace loftwing::game {

void SpawnObject::Die() {
  ObjectPool::ReturnObjectToPool(gameObject());
}

void SpawnObject::FadeIn(float duration) {
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>())
    group->alpha = 0.0f;
  UIAnimation& fade = UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, duration);
  // The fade is the one an interrupted fade-out used: without this its callback would still park
  // the item when the fade-in ends.
  fade.OnAnimationFinished = nullptr;
  fade.Play();
}

void SpawnObject::FadeOut(float duration) {
  UIAnimation& fade = UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, duration);
  fade.OnAnimationFinished = [](engine::GameObject& object) {
    ObjectPool::ReturnObjectToPool(object);
  };
  fade.Play();
}

}  // namespace loftwing::game
