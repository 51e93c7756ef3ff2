#pragma once
// The pilot figure in the glider's cockpit. The first time any of its bones touches the ground, it
// falls out: it leaves the glider for the level screen where it is, its ragdoll goes limp, and
// CHARACTER_COLLIDED tells the glider that nobody steers it any more. FitPilot gives a glider's
// figure its ragdoll and this controller.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class GliderController;
class LevelScreen;
class Ragdoll;

class CharacterController : public engine::Component {
 public:
  // The figure is the object "Pilot" of the glider's body part; none when it has none or was
  // fitted already.
  static CharacterController* FitPilot(GliderController& glider);

  void Awake() override;
  // Any bone's collision.
  void OnBoneCollision(const engine::Collision& collision);

  engine::Ref<Ragdoll> ragdollAnimator;
  bool hasCollidedWithPlane = false;
  engine::Ref<LevelScreen> levelScreen;
};

// Fits the pilot of every glider a level screen gets: those it was built with, and the fresh one a
// play-on brings, which also clears away the figure that fell out of the old one.
class PilotFitter : public engine::Component {
 public:
  void Awake() override;

 private:
  void Fit(GliderController& glider);
  void OnGliderRespawned(const EventParam& param);

  EventSubscriptions subscriptions_;
  engine::Ref<CharacterController> pilot_;
};

}  // namespace loftwing::game
