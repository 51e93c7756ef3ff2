#pragma once
// The base of items an ObjectSpawner hands out: hooks for the moment it is taken from the pool,
// fades in and out with the UI animation kit, and a way back into its pool.

#include "engine/core/component.h"

namespace loftwing::game {

class SpawnObject : public engine::Component {
 public:
  // Right after the item was taken from the pool.
  virtual void Spawned() {}
  virtual void Die();
  virtual void FadeIn(float duration);
  // Fades out, then returns to the pool.
  virtual void FadeOut(float duration);
};

}  // namespace loftwing::game
