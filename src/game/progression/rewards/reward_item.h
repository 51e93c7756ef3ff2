#pragma once
// One reward line of a popup: the reward's icon and its amount.

#include <string>

#include "engine/core/ref.h"
#include "game/progression/rewards/reward_model.h"

namespace loftwing::engine {
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class RewardItem : public engine::Component {
 public:
  void SetModel(const RewardModel& rewardModel);
  const RewardModel& GetModel() const { return model; }
  engine::Image* GetIcon() const { return icon.get(); }
  void SetText(const std::string& text);

  // Set on the template.
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> countTxt;

  RewardModel model;
};

}  // namespace loftwing::game
