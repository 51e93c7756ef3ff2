#pragma once
// A bomb that goes off when something on a layer of `detonateMask` touches it: the "explosion"
// sound, a copy of `explosionParticleTemplate` scaled to the blast, the bomb gone at the end of
// the frame, and for every object within `explosionRadius` on a layer of `damageTriggerMask` (its
// centre strictly inside) a camera shake, BOMB_EXPLODED and BOMB_EXPLODED_NEARBY. A body among
// them is pushed away from the blast with an impulse of `explosionForce` at the centre that falls
// off linearly to nothing at the radius. It goes off once, and counts a glider of several
// colliders as one object.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_name.h"

namespace loftwing::game {

class Bomb : public engine::Component {
 public:
  struct BOMB_EVENTS {
    LOFTWING_EVENT(BOMB_EXPLODED);
    LOFTWING_EVENT(BOMB_EXPLODED_NEARBY);
  };
  struct BOMB_PARAMETERS {
    LOFTWING_EVENT(EXPLOSION_FORCE);
    LOFTWING_EVENT(EXPLOSION_RADIUS);
    LOFTWING_EVENT(DAMAGE);
  };
  static constexpr const char* kExplosionSound = "explosion";

  // The impulse, N*s, a body `distance` metres from the blast's centre takes.
  static float PushAt(float explosionForce, float explosionRadius, float distance);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Explode();
  bool exploded() const { return exploded_; }

  // Set with the scene.
  std::uint32_t detonateMask = 0;
  std::uint32_t damageTriggerMask = 0;
  float explosionRadius = 0.0f;
  float explosionForce = 0.0f;
  // A template; none when empty.
  std::string explosionParticleTemplate;
  float explosionScaleMultiplier = 1.0f;
  float damage = 0.0f;

 private:
  void Touched(const engine::GameObject& other);
  void ShowExplosion();
  void Report(engine::GameObject& object, float distance);

  bool exploded_ = false;
  std::vector<engine::Ref<engine::Collider>> found_;
  std::vector<engine::Ref<engine::GameObject>> reported_;
};

}  // namespace loftwing::game
