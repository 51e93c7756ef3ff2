#pragma once
// Shows the level's best flight on the next attempt: a marker across the course where it came
// down, and from the launch a white translucent copy of the glider flying its poses in step with
// the flight's time. The copy is looks only (no body, no collider), so it crosses no trigger and
// takes no coin. The player's settings switch turns both off. Sits on the flight rig beside the
// glider spawner and the recorder.

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/flight/ghost/ghost_track.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/world/course/course_desc.h"

namespace loftwing::game {

class GhostReplay : public engine::Component {
 public:
  // The ghost glider's look.
  static constexpr float kOpacity = 0.35f;

  // Set by the flight rig: the CourseIdentity of the level's course, and the course itself (where
  // the marker stands).
  std::string course;
  CourseDesc courseDesc;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The level's best flight, when there is one for this version of the level.
  const std::optional<GhostTrack>& track() const { return track_; }
  // The ghost glider, from the player's launch until the ghost's own flight ends, and the
  // best-distance marker; nullptr while there is none.
  engine::GameObject* ghost() const { return ghost_.get(); }
  engine::GameObject* marker() const { return marker_.get(); }

 private:
  void OnLaunched(const EventParam& param);
  void OnSettingsChanged(const EventParam& param);
  void PlaceMarker();
  void Show();

  EventSubscriptions subscriptions_;
  std::optional<GhostTrack> track_;
  engine::Ref<engine::GameObject> ghost_;
  engine::Ref<engine::GameObject> marker_;
  bool shown_ = true;
  bool flying_ = false;
  int steps_ = 0;
};

}  // namespace loftwing::game
