#pragma once
// The kinds of pooled effect and the record that configures one pool of the effect manager.

#include <string>

#include "game/framework/events/base_model.h"

namespace loftwing::game {

enum class OrvEffectTypes { Particle = 0, Trail = 1, TrailRenderer = 2 };

struct OrvEffectModel : BaseModel {
  // The pool's key, as EFFECT_PLAY names it; unique and not empty.
  std::string EffectName;
  int EffectCountInPooler = 10;
  // The registered template copied into the pool; its root carries an OrvBaseEffect.
  std::string effectTemplate;
};

}  // namespace loftwing::game
