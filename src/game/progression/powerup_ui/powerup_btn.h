#pragma once
// One powerup's card on the powerup bar: its name, level, stage boxes, price, what its next
// purchase brings and (for income) the current multiplier, and the purchase state that decides
// whether and how it can be bought.

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/progression/powerup_ui/powerup_states.h"

namespace loftwing::engine {
class Button;
class Image;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class PowerupManager;
class PowerupModel;
class PowerupUpgradeButton;

class PowerupBtn : public engine::Component {
 public:
  static constexpr float kClickScale = 0.75f;
  static constexpr float kClickHalfSeconds = 0.05f;

  void Awake() override;

  // Shows the manager's model at `index`, starting in the state named `startingState`.
  void SetButton(PowerupManager& manager, std::size_t index, const std::string& startingState);
  void CreateStateMachine();
  void UpdateTheState();
  void ChangeState(const std::string& stateName, bool forceReset);
  void UpdateUI();
  void SetActiveUpgradeButton(UpgradeButtonType type);
  void SetupUpgradeButtons();
  void SetInteractable(bool interactable);
  void BtnClicked();
  void PlayClickAnimation();

  // The model shown; null before SetButton or once its manager is gone.
  PowerupModel* Model() const;
  bool BoughtWithCoinAtLeastOnce() const { return boughtWithCoinAtLeastOnce; }
  const std::string& CurrentStateName() const;
  // An advert offered by this button is on screen: presses wait for its outcome.
  bool advertPending = false;

  // Set on the scene object.
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> infoTxt;
  // What the next purchase brings.
  engine::Ref<engine::Text> nextText;
  engine::Ref<engine::Image> headerBg;
  engine::Ref<engine::Image> icon;
  std::vector<engine::Ref<engine::Image>> stageBoxes;
  std::vector<engine::Ref<PowerupUpgradeButton>> upgradeButtons;
  // A drawn card: the theme's icon as a glyph, and colours by theme for the header, the icon and
  // the lit stage boxes (a theme without sprites).
  engine::Ref<engine::Text> iconGlyph;
  std::array<engine::Color, 3> themeColors{engine::Color(1.0f), engine::Color(1.0f),
                                           engine::Color(1.0f)};
  engine::Color defaultStageColor{1.0f};

  bool boughtWithCoinAtLeastOnce = false;

 private:
  void OnGliderLaunched(const EventParam& param);
  void ApplyTheme(const PowerupModel& model);
  void UpdateStageBoxes(const PowerupModel& model);

  engine::Ref<PowerupManager> manager_;
  std::size_t index_ = 0;
  engine::Ref<engine::Tween> clickAnimSeq_;
  glm::vec3 defaultScale_{1.0f};
  std::unique_ptr<powerup_ui::PowerupStateData> stateData_;
  std::unique_ptr<powerup_ui::PowerupStateMachineFactory> stateMachineFactory_;
  std::unique_ptr<powerup_ui::PowerupStateMachine> stateMachine_;
  std::uint32_t clickListener_ = 0;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
