#pragma once
// What the mechanics scene adds around the kit: the level start the level manager asks for, the
// coloured items the aim throws at (a hit collects the item and draws it a new colour), the mode
// tabs that hand the pointer to the aim or to the path, and the displays of targets and results.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/level_controller.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/mechanics/item_colors.h"
#include "game/world/mechanics/base_controller.h"

namespace loftwing::engine {
class Image;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {
class PathCreator;
class ProjectileAim;
}  // namespace loftwing::game

namespace loftwing::app {

// Starts a level as the game controller does, without a level screen: the mechanics need only
// the running game and LEVEL_STARTED.
class MechanicsLevelController final : public engine::Component, public game::ILevelController {
 public:
  void SetLevelManager(game::LevelManager& levelManager) override;
  void SetupGame(int levelIndex, game::LevelType levelType) override;
  void SetupMenuSystem(int /*levelIndex*/) override {}
  void SystemUpdate() override {}
  void ClearLevelCheck() override {}
};

class MechanicsStage final : public game::BaseController {
 public:
  static constexpr const char* kTag = "MechanicsStage";
  enum class Mode { Aim, Draw };

  struct Item {
    engine::Ref<engine::GameObject> object;
    game::ItemColors color = game::ItemColors::Red;
  };
  struct TargetPill {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> dot;
    engine::Ref<engine::Text> count;
  };

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetMode(Mode mode);
  Mode mode() const { return mode_; }
  // "level" is the number of the level being played.
  std::optional<std::string> GetParameterValue(std::string_view paramName) const override;

  // Set by the scene.
  engine::Ref<game::ProjectileAim> aim;
  engine::Ref<game::PathCreator> path;
  std::vector<Item> items;
  std::vector<TargetPill> targetPills;
  engine::Ref<engine::Text> status;
  engine::Ref<engine::GameObject> clearedBanner;
  engine::Ref<engine::GameObject> tabMarker;
  engine::Ref<engine::ParticleSystem> hitBurst;
  std::vector<game::LayoutButton> buttons;
  // The tabs, by mode.
  std::vector<engine::Ref<engine::GameObject>> tabs;

 private:
  void OnThrown(const game::EventParam& param);
  void OnLevelStarted(const game::EventParam& param);
  void OnTargetsChanged(const game::EventParam& param);
  void OnTargetsCleared(const game::EventParam& param);
  void PaintItem(Item& item);
  bool PointerOnButton() const;
  void GatePointer();
  engine::Routine LogButtonsWhenLaidOut();

  Mode mode_ = Mode::Aim;
  bool pressOnButton_ = false;
  bool painted_ = false;
  game::EventSubscriptions subscriptions_;
};

// The colour of each item kind, as the scene shows it.
engine::Color ItemColorOf(game::ItemColors color);

}  // namespace loftwing::app
