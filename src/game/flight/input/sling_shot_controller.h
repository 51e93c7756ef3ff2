#pragma once
// The sling's pull point (where its bands meet) follows the glider while it is pulled back, and
// snaps back to its rest with a slight overshoot once the glider is launched.

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class SlingShotController : public engine::Component {
 public:
  static constexpr float kSnapBackTime = 0.3f;

  engine::Ref<engine::GameObject> pullPoint;
  engine::Ref<engine::GameObject> glider;
  bool isFollowing = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  glm::vec3 pullPointOrigin() const { return pullPointOrigin_; }

 private:
  void OnGliderLaunched(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);

  EventSubscriptions subscriptions_;
  glm::vec3 pullPointOrigin_{0.0f};
};

}  // namespace loftwing::game
