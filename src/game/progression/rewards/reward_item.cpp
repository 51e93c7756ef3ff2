/*
 * Keeps a copy of the reward and writes its count to the label, leaving the icon's present sprite
 * in place when the reward names none.
 */
#include "game/progression/rewards/reward_item.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace loftwing::game {

void RewardItem::SetModel(const RewardModel& rewardModel) {
  model = rewardModel;
  if (engine::Image* image = icon.get(); image != nullptr && !model.sprite.empty())
    image->sprite = model.sprite;
  SetText(std::to_string(model.count));
}

void RewardItem::SetText(const std::string& text) {
  if (engine::Text* label = countTxt.get())
    label->text = text;
}

}  // namespace loftwing::game
