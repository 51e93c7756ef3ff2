#include "game/pickups/coin_3d.h"

#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_query.h"
#include "engine/tween/tween_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/pickups/coin_target.h"

namespace loftwing::game {
namespace {

bool InMask(std::uint32_t mask, const engine::GameObject& object) {
  return (mask & engine::LayerBit(object.layer())) != 0;
}

// How far the flight bows upwards on its way, metres: a coin leaves in a hop, not a straight line.
constexpr float kFlightBow = 1.2f;

}  // namespace

void Coin3D::OnEnable() {
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>())
    box->setIsTrigger(true);
}

void Coin3D::Update() {
  if (engine::GameObject* look = disc.get())
    look->transform().Rotate({0.0f, kSpinDegreesPerSecond * runtime().time().deltaTime(), 0.0f});
}

void Coin3D::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& toucher = other.gameObject();
  // Every collider of a glider enters in the same step: the first one takes the coin.
  if (taken_)
    return;
  if (InMask(playerCollisionMask, toucher)) {
    taken_ = true;
    Announce(toucher);
    ExecuteAnimEffect();
  } else if (InMask(enemyCollisionMask, toucher)) {
    taken_ = true;
    Announce(toucher);
    runtime().Destroy(gameObject());
  }
}

void Coin3D::Announce(engine::GameObject& toucher) const {
  // The coin's own place rides along, for whatever marks the spot where it was taken.
  EventManager::TriggerEvent(
      GameConstants::LEVEL_EVENTS::COLLECTIBLE_EARNED,
      EventParam(
          {.paramObj = &toucher, .paramInt = coinValue, .paramVec = transform().position()}));
}

void Coin3D::ExecuteAnimEffect() {
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>())
    box->setEnabled(false);
  if (targetObject.get() == nullptr) {
    if (CoinTarget* found = runtime().scenes().FindFirstObjectOfType<CoinTarget>())
      targetObject = &found->gameObject();
  }
  flightStart_ = transform().position();
  const glm::vec3 startScale = transform().localScale();
  engine::Ref<Coin3D> self(this);
  engine::TweenManager::Of(runtime())
      .Float(0.0f, 1.0f, duration,
             [self, startScale](float t) {
               Coin3D* coin = self.get();
               if (coin == nullptr)
                 return;
               // The target is read every frame: the counter moves with the camera.
               const engine::GameObject* target = coin->targetObject.get();
               const glm::vec3 to =
                   target != nullptr ? target->transform().position() : coin->flightStart_;
               const float bow = kFlightBow * std::sin(t * std::numbers::pi_v<float>);
               coin->transform().SetPosition(glm::mix(coin->flightStart_, to, t) +
                                             glm::vec3(0.0f, bow, 0.0f));
               coin->transform().SetLocalScale(startScale * (1.0f - t));
             })
      .SetEase(engine::Ease::InSine)
      .SetTarget(gameObject())
      .OnComplete([self] {
        if (Coin3D* coin = self.get())
          coin->Arrive();
      });
}

void Coin3D::Arrive() {
  // The mark at the counter is made before the coin goes, so it always plays.
  engine::GameObject* target = targetObject.get();
  if (!endParticle.empty() && target != nullptr && runtime().templates().IsRegistered(endParticle))
    runtime().templates().Instantiate(endParticle, &target->transform());
  runtime().Destroy(gameObject());
}

}  // namespace loftwing::game
