#pragma once
// The loading overlay that covers the screen while a level is built: shown at once with
// "Level N\n LOADING" when set-up starts ("Challenge N" for a challenge, whose number comes with
// the request), hidden 0.1 s (real time) after the level's camera starts.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class Camera;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class CutSceneController : public engine::Component {
 public:
  static constexpr float kHideDelay = 0.1f;
  // The paramStr of a request to show the overlay for challenge paramInt.
  static constexpr const char* kChallengeCaption = "Challenge";

  void Awake() override;

  // Set on the scene object.
  engine::Ref<engine::Camera> cutSceneCam;
  engine::Ref<engine::GameObject> cutSceneCanvas;
  engine::Ref<engine::Text> textLoading;

 private:
  void OnCutSceneSet(const EventParam& param);
  void Apply(bool show);
  engine::Routine ApplyAfter(float seconds, bool show);

  engine::RoutineHandle pending_;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
