#pragma once
// The powerup bar of the edit phase: one card per powerup, built at start from a template. It
// slides up when a level starts, after a play-on and back in the edit phase, and down for the
// launch and at the level's end; a purchase raises the powerup and every card is re-evaluated on
// each purchase, coin change and new level. Once it has risen, its cards' positions are logged for
// scripts ("layout button powerup_Glider X Y frame N").

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/fwd.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"

namespace loftwing::engine {
class RectTransform;
}

namespace loftwing::game {

class LevelManager;
class PowerupBtn;
class PowerupManager;

class PowerupUIController : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.35f;
  // Tall screens (height at least twice the width) keep the bar clear of the bottom edge.
  static constexpr float kTallScreenY = 50.0f;

  void Awake() override;
  void Start() override;

  void CreatePowerupButtons();
  void BtnCheck();
  void ShowBar(const EventParam& param);
  void HideBar(const EventParam& param);
  float ShowTheBar(float duration, engine::Ease ease);
  void HideTheBar(float duration, engine::Ease ease);
  void OnPowerupBought(const EventParam& param);
  void OnPowerupSet(const EventParam& param);
  void CoinUpdated(const EventParam& param);
  void OnLevelUpdated(const EventParam& param);

  const std::vector<engine::Ref<PowerupBtn>>& powerupBtns() const { return powerupBtns_; }
  // Whether the bar is up, or on its way up.
  bool shown() const { return shown_; }

  // Set on the scene object: the registered template of a card (a PowerupBtn) and its parent.
  std::string buttonTemplate;
  engine::Ref<engine::GameObject> UIContainer;

 private:
  engine::RectTransform* RectT() const;
  void LogLayout();

  engine::Ref<PowerupManager> powerupManager_;
  engine::Ref<LevelManager> levelManager_;
  std::vector<engine::Ref<PowerupBtn>> powerupBtns_;
  engine::Ref<engine::Tween> slide_;
  bool shown_ = false;
  EventSubscriptions subscriptions_;
};

}  // namespace loftwing::game
