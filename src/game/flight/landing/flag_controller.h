#pragma once
// Plants the flag 5 m further along the course than where the crashed glider's body came to rest,
// on the ground below, and takes it away again when a play-on gives the player another go.

#include <cstdint>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class Flag;

class FlagController : public engine::Component {
 public:
  static constexpr float kAheadOfBody = 5.0f;
  static constexpr float kRayHeight = 200.0f;

  void Awake() override;
  void PlaceFlag(glm::vec3 lastBodyPos);

  // Set with the scene.
  engine::Ref<Flag> flag;
  std::uint32_t flagGroundMask = 0xFFFFFFFFu;

 private:
  void OnGliderBodySettled(const EventParam& param);
  void OnLevelPlayOn(const EventParam& param);

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
