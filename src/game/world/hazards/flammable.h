#pragma once
// An object that can catch fire. A heat source that is hot enough lights it once (Burning, which
// announces ON_BURNING) and puts a fire on it at `heatSourceOrigin`: its own `heatSourceTemplate`,
// or a copy of the heat source that lit it, so that fire passes from object to object. Whatever
// strikes it leaves `impactParticleTemplate` where it struck.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/framework/events/event_name.h"

namespace loftwing::game {

class Flammable : public engine::Component {
 public:
  LOFTWING_EVENT(ON_BURNING);

  bool Burning() const { return burning; }
  // Only true counts: it announces ON_BURNING, then marks the object burning. False does nothing.
  void setBurning(bool value);

  void OnCollisionEnter(const engine::Collision& collision) override;

  // Set with the scene. The fire goes at the object's own position when no origin is set.
  engine::Ref<engine::GameObject> heatSourceOrigin;
  // Templates; none when empty.
  std::string heatSourceTemplate;
  std::string impactParticleTemplate;
  float requiredHeat = 0.0f;
  float impactScaleMultiplier = 1.0f;

 private:
  bool burning = false;
};

}  // namespace loftwing::game
