#pragma once
// The base of items an ObjectSpawner hands out: hooks for the moment it is taken from the pool,
// fades in and out with the UI animation kit, and a way back into its pool.

#include "engine/core/component.h"

namespace loftwing::engine {
class RectTransform;
}

namespace loftwing::game {

class SpawnObject : public engine::Component {
 public:
  // The parent as a rectangle; null when the parent is no UI object.
  engine::RectTransform* ParentRectT() const;

  // Right after the item was taken from the pool.
  virtual void Spawned() {}
  virtual void Die();
  virtual void FadeIn(float duration);
  // Fades out, then returns to the pool.
  virtual void FadeOut(float duration);
};

}  // namespace loftwing::game
