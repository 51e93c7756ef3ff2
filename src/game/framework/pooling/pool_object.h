#pragma once
// The mark an ObjectPool puts on each copy it makes: whether the copy is parked, and which pool to
// return it to.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::engine {
class CanvasGroup;
}

namespace loftwing::game {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  bool isInPool = false;
  // The owning pool; cleared when the pool goes before its copies.
  ObjectPool* pool = nullptr;
  // The copy's group, for pools that park copies by hiding them.
  engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace loftwing::game
