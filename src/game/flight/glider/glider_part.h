#pragma once
// One part object of a glider (its body, a wing, the propeller...): open while its object is
// active. Glider marks a glider's root object.

#include "engine/core/component.h"
#include "game/data/glider_part_name.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

class GliderPartModel : public BaseModel {
 public:
  GliderPartName gliderPartName = GliderPartName::Body;
};

class GliderPart : public engine::Component {
 public:
  const GliderPartModel& PartModel() const { return partModel; }
  bool IsOpened() const;
  // Called when the part is opened: it grows in from nothing.
  void PlayOpenEffect();

  GliderPartModel partModel;
};

class Glider : public engine::Component {};

}  // namespace loftwing::game
