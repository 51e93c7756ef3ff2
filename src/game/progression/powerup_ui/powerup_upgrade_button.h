#pragma once
// One of a powerup button's buy controls, one per kind (coins, advert, grey, lock): its
// background follows the powerup's theme and its label shows the price.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "game/progression/powerup_ui/powerup_states.h"

namespace loftwing::engine {
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class PowerupModel;

struct PowerupUpgradeButtonModel {
  UpgradeButtonType type = UpgradeButtonType::Disabled;
};

class PowerupUpgradeButton : public engine::Component {
 public:
  // The background's sprite from the theme by this control's kind; a drawn background (no sprite
  // in the theme) takes the kind's colour.
  void Setup(const PowerupModel& powerupModel);
  void RefreshPrice(const PowerupModel* powerupModel);

  const PowerupUpgradeButtonModel* Model() const { return hasModel ? &model : nullptr; }

  // Set on the scene object.
  bool hasModel = true;
  PowerupUpgradeButtonModel model;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Text> priceText;
  engine::Color activeColor{1.0f};
  engine::Color greyColor{1.0f};
  engine::Color adColor{1.0f};
};

}  // namespace loftwing::game
