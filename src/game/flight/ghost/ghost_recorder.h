#pragma once
// Records the flight of the level's glider for its ghost: from the launch, the glider's pose every
// few fixed steps into poses reserved up front (no allocation while it flies), until it crashes or
// finishes; once the distance is known the flight is offered to the ghost manager, which keeps it
// when it beats the level's best. Sits on the flight rig beside the glider spawner.

#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/flight/ghost/ghost_track.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class GliderController;

class GhostRecorder : public engine::Component {
 public:
  // Set by the flight rig: the CourseIdentity of the level's course.
  std::string course;

  void Awake() override;
  void FixedUpdate() override;

  bool recording() const { return recording_; }
  const GhostTrack& track() const { return track_; }

 private:
  void OnLaunched(const EventParam& param);
  void OnCrashed(const EventParam& param);
  void OnSettled(const EventParam& param);
  void OnFinished(const EventParam& param);
  void Offer(int distance);

  EventSubscriptions subscriptions_;
  engine::Ref<GliderController> glider_;
  GhostTrack track_;
  bool recording_ = false;
  bool offered_ = false;
  int stepsPerSample_ = 1;
  int step_ = 0;
};

}  // namespace loftwing::game
