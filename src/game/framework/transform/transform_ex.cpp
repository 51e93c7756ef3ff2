/*
 * Requests destruction of each child's object; the old children stay attached until the frame
 * ends, alongside any content added meanwhile.
 */
#include "game/framework/transform/transform_ex.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace loftwing::game {

engine::Transform& TransformEx::Clear(engine::Transform& transform) {
  engine::Runtime& runtime = transform.gameObject().runtime();
  for (engine::Transform* child : transform.children())
    runtime.Destroy(child->gameObject());
  return transform;
}

}  // namespace loftwing::game
