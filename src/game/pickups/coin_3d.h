#pragma once
// A coin hanging in the air of a course. Touched by an object on a layer of `playerCollisionMask`
// it announces COLLECTIBLE_EARNED (whoever pays listens to it) and flies to `targetObject`,
// shrinking to nothing, where it leaves `endParticle`; touched by one on a layer of
// `enemyCollisionMask` it announces the same and goes at once. A coin is taken once: the other
// colliders of the same glider, or a toucher in both masks, find it gone.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace loftwing::game {

class Coin3D : public engine::Component {
 public:
  static constexpr float kSpinDegreesPerSecond = 180.0f;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void ExecuteAnimEffect();
  // A coin worth nothing only shows the way (a tutorial's).
  bool IsTutorialVisible() const { return coinValue == 0; }
  bool taken() const { return taken_; }

  // Set with the course.
  int coinValue = 0;
  std::uint32_t playerCollisionMask = 0;
  std::uint32_t enemyCollisionMask = 0;
  // The turning look of the coin (its collider stays still).
  engine::Ref<engine::GameObject> disc;
  // Where the coin flies; the scene's CoinTarget when not set.
  engine::Ref<engine::GameObject> targetObject;
  float duration = 0.5f;
  // The template left at the target when the coin arrives; none when empty.
  std::string endParticle;

 private:
  void Announce(engine::GameObject& toucher) const;
  void Arrive();

  bool taken_ = false;
  glm::vec3 flightStart_{0.0f};
};

}  // namespace loftwing::game
