#pragma once
// A test aid: releasing the O key reports an item of `currColor` collected.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/mechanics/item_colors.h"

namespace loftwing::game {

class ItemTargetManager;

class ItemTargetTest : public engine::Component {
 public:
  ItemColors currColor = ItemColors::Red;
  engine::Ref<ItemTargetManager> targetManager;

  void Update() override;
};

}  // namespace loftwing::game
