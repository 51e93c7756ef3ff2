/*
 * Dresses one buy control from the powerup's theme and writes its price. The control's own kind
 * picks the sprite and fallback colour, with grey as the starting choice that Disabled and Locked
 * keep. Both methods do nothing when the control has no model or the part they write to is absent.
 */
#include "game/progression/powerup_ui/powerup_upgrade_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/progression/powerup_model.h"

namespace loftwing::game {

void PowerupUpgradeButton::Setup(const PowerupModel& powerupModel) {
  engine::Image* image = background.get();
  if (image == nullptr || !hasModel)
    return;
  const ContainerColor& theme = powerupModel.containerColor;
  const std::string* sprite = &theme.greyUpgradeButtonSprite;
  engine::Color color = greyColor;
  switch (model.type) {
    case UpgradeButtonType::Coin:
    case UpgradeButtonType::Gem:
      sprite = &theme.activeUpgradeButtonSprite;
      color = activeColor;
      break;
    case UpgradeButtonType::RewardedAd:
      sprite = &theme.adUpgradeButtonSprite;
      color = adColor;
      break;
    case UpgradeButtonType::Disabled:
    case UpgradeButtonType::Locked:
      break;
  }
  // A theme sprite leaves the image's present colour as it is; the two are not combined here.
  if (sprite->empty()) {
    image->color = color;
  } else {
    image->sprite = *sprite;
  }
}

void PowerupUpgradeButton::RefreshPrice(const PowerupModel* powerupModel) {
  engine::Text* label = priceText.get();
  if (powerupModel == nullptr || !hasModel || label == nullptr)
    return;
  // A float holds whole numbers exactly up to 16,777,216, so a larger price may be rounded before
  // it is shortened.
  label->text = GameManager::AbbreviateNumber(static_cast<float>(powerupModel->priceInCoins));
}

}  // namespace loftwing::game
