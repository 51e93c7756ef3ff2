#pragma once
// One entry of the challenge list: shows what the challenge needs (a level to reach, its price) or
// what it gives (its reward, a replay), and its one action button buys or plays it. Each showing
// of the entry takes one press that starts something: a second tap while a purchase or a start is
// under way does nothing, and the heart popup opens only when a replay is short of hearts.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "engine/tween/ease.h"
#include "game/framework/popups/press_guard.h"
#include "game/progression/challenges/challenge_model.h"

namespace loftwing::engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class ChallengeManager;

class ChallengeItem : public engine::Component {
 public:
  // How long a purchase or a start takes, the entry's pulse included.
  static constexpr float kActionSeconds = 0.21f;
  static constexpr float kPulseScale = 1.15f;
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr const char* kPlayText = "PLAY";

  void Awake() override;

  // Shows challenge `index` of `manager` as entry `orderNum` (1-based) for level number `level`.
  void SetItem(ChallengeManager& manager, int index, int orderNum, int level);
  // Shows it again for level number `level`: a challenge within reach goes on sale.
  void SetItem(int level);
  void SetOrder(int order);
  void SetUIAsDisable(int level);
  void SetUIAsEnable();
  void DisableContainers();
  // The challenge shown; nullptr before SetItem or once its manager has gone.
  ChallengeModel* Model() const;
  // The action button's name in the layout lines: "challenge_" + orderNum.
  std::string LayoutName() const;
  // Logs the action button's layout line when it can be pressed.
  void LogLayout() const;

  // Set on the template.
  engine::Ref<engine::Image> background;
  engine::Color bgGray{0.72f, 0.75f, 0.78f, 1.0f};
  engine::Color bgBlue{0.24f, 0.65f, 1.0f, 1.0f};
  engine::Ref<engine::Text> iconMain;
  std::string iconNew;
  std::string iconCompleted;
  std::string iconFailed;
  engine::Ref<engine::GameObject> disableContainer;
  engine::Ref<engine::GameObject> reachLevelContainer;
  engine::Ref<engine::GameObject> newChallengeContainer;
  engine::Ref<engine::GameObject> enableContainer;
  engine::Ref<engine::GameObject> infoContainer;
  engine::Ref<engine::GameObject> rewardContainer;
  engine::Ref<engine::GameObject> bestInfoContainer;
  engine::Ref<engine::GameObject> replayContainer;
  engine::Ref<engine::GameObject> newContainer;
  engine::Ref<engine::Text> reachLevelText;
  engine::Ref<engine::Text> newChallengeText;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> bestInfoText;
  engine::Ref<engine::Text> playText;
  engine::Ref<engine::Text> orderText;
  engine::Ref<engine::Button> buttonAction;

  int orderNum = 0;
  bool canClick = true;

 private:
  enum class Action { None, Buy, Play };

  // A new look: every container hidden, the background in `color` and `shown` shown; the model,
  // or nullptr (and nothing changed) without one.
  const ChallengeModel* BeginLook(engine::Color color,
                                  const engine::Ref<engine::GameObject>& shown);
  void SetAction(Action action, int heartCost = 0);
  void OnActionClicked();
  void Pulse(engine::Ease ease);
  engine::Routine BuyTheChallenge();
  engine::Routine PlayTheChallenge(int heartCost);

  engine::Ref<ChallengeManager> manager_;
  int index_ = -1;
  Action action_ = Action::None;
  int heartCost_ = 0;
  PressGuard guard_;
};

}  // namespace loftwing::game
