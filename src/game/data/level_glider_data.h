#pragma once
// A level's glider table: its top speed and its stages, each stage adding one part with its upgrade
// steps. Stage 1 is the part the glider has from the start of the level.

#include <vector>

#include "game/data/glider_part_item_so.h"
#include "game/framework/events/base_model.h"

namespace loftwing::game {

class GliderPartProgression : public BaseModel {
 public:
  int partIndex = 0;  // 1-based stage number
  GliderPartName gliderPartName = GliderPartName::Body;
  std::vector<GliderPartItemSO> upgrades;  // normally five
};

class LevelGliderData : public BaseModel {
 public:
  int levelIndex = 0;  // 1-based number of the level in the level list
  float maxSpeed = 0.0f;
  std::vector<GliderPartProgression> parts;
};

}  // namespace loftwing::game
