#pragma once
// Says where the things a player first touches are on screen, once per level set-up, as soon as
// the level takes input: "layout glider X Y frame N" and "layout tap_to_fly X Y frame N", with X
// and Y fractions of the window from its top-left corner (as input scripts give positions) and N
// the frame of the report, so that a script can be written by looking at a run. A Height purchase
// lifts the waiting glider: both lines are then given again, the glider where it stands now.

#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/component.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::game {

class LayoutReport : public engine::Component {
 public:
  static constexpr const char* kTag = "Layout";

  void Awake() override;
  void Start() override;

  // Window fractions of the glider's body and of the tap-to-fly control, once the level takes
  // input; empty before.
  std::optional<glm::vec2> GliderPosition() const;
  std::optional<glm::vec2> TapToFlyPosition() const;

 private:
  engine::Routine ReportWhenReady();
  engine::Routine ReportAgainNextFrame();
  void Report();
  void OnPowerupSet(const EventParam& param);
  bool ReadyForInput() const;

  EventSubscriptions subscriptions_;
  bool reported_ = false;
};

}  // namespace loftwing::game
