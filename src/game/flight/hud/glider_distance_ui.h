#pragma once
// The distance flown so far, in whole metres, shown from the launch on. It keeps counting while the
// crashed body still slides, and waits again for the launch of a fresh glider after a play-on.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class CanvasGroup;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class GliderController;

class GliderDistanceUI : public engine::Component {
 public:
  // "{0} m" with the distance rounded to the nearest metre, halves to even.
  static std::string DistanceText(float metres);

  void Awake() override;
  void Update() override;

  // Set with the scene.
  engine::Ref<engine::CanvasGroup> container;
  engine::Ref<engine::Text> distanceText;
  float animTime = 0.5f;

  engine::Ref<GliderController> gliderController;
  bool launched = false;

 private:
  void OnGliderLaunched(const EventParam& param);
  void OnGliderRespawned(const EventParam& param);
  void Hide();

  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
