/*
 * Runs the mechanics scene: it decides each frame whether the aim or the path may use the pointer,
 * and turns events into what the player sees. A throw arrives as an event; if it struck an item,
 * the stage announces the colour as collected and then paints the item anew. Target events come
 * back from the target manager and refresh the pills and the banner. The level controller here
 * starts this cycle by sending LEVEL_STARTED.
 */
#include "app/mechanics_stage.h"

#include <any>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/mechanics/item_color_pick_manager.h"
#include "game/mechanics/item_target_manager.h"
#include "game/mechanics/path_creator.h"
#include "game/mechanics/projectile_aim.h"
#include "game/ui/game_widgets.h"

namespace loftwing::app {
namespace {

namespace palette = game::widgets::palette;
using Params = game::ProjectileAim::ProjectileParameters;
using Targets = game::ItemTargetManager::Events;

}  // namespace

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later. The white at the end covers values outside the enum.
engine::Color ItemColorOf(game::ItemColors color) {
  switch (color) {
    case game::ItemColors::Red:
      return palette::kDanger;
    case game::ItemColors::Green:
      return palette::kSuccess;
    case game::ItemColors::Blue:
      return palette::kSecondary;
    case game::ItemColors::Orange:
      return palette::kPrimary;
    case game::ItemColors::Purple:
      return engine::HexColor(0x9B6BDF);
    case game::ItemColors::AllColors:
      return palette::kCoin;
  }
  return palette::kWhite;
}

// Nothing is kept: SetupGame receives all it needs as arguments.
void MechanicsLevelController::SetLevelManager(game::LevelManager& /*levelManager*/) {}

void MechanicsLevelController::SetupGame(int levelIndex, game::LevelType /*levelType*/) {
  // The flag is set before the event goes out, so listeners to LEVEL_STARTED already find the game
  // running. The event carries the level's number counted from one: index 0 is sent as 1.
  if (game::GameManager::Exists())
    game::GameManager::Instance()->GameIsRunning = true;
  game::EventManager::TriggerEvent(
      game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
      game::EventParam({.paramInt = levelIndex + 1, .paramStr = "Level"}));
}

void MechanicsStage::Awake() {
  subscriptions_.ListenWhileEnabled(*this, game::ProjectileAim::ProjectileEvents::PROJECTILE_THROWN,
                                    &MechanicsStage::OnThrown);
  // Before the target manager hears of it: a new level shows no targets until it creates some.
  subscriptions_.ListenWhileEnabled(*this, game::GameConstants::LEVEL_EVENTS::LEVEL_STARTED,
                                    &MechanicsStage::OnLevelStarted);
  subscriptions_.ListenWhileEnabled(*this, Targets::TARGETS_CREATED,
                                    &MechanicsStage::OnTargetsChanged);
  subscriptions_.ListenWhileEnabled(*this, Targets::TARGET_UPDATED,
                                    &MechanicsStage::OnTargetsChanged);
  subscriptions_.ListenWhileEnabled(*this, Targets::TARGETS_CLEARED,
                                    &MechanicsStage::OnTargetsCleared);
}

void MechanicsStage::Start() {
  // Applies the initial mode to the display, since the scene is built with the marker in the
  // middle and the status text empty.
  SetMode(mode_);
  if (game::PathCreator* creator = path.get()) {
    creator->onNewPathCreated = [this](const std::vector<glm::vec3>& points) {
      if (engine::Text* text = status.get())
        text->text = "Path drawn: " + std::to_string(points.size()) + " points";
    };
    creator->onPathReset = [this] {
      if (engine::Text* text = status.get())
        text->text = "Path cleared";
    };
  }
  StartRoutine(LogButtonsWhenLaidOut());
}

// The canvas has its size after the first layout pass.
engine::Routine MechanicsStage::LogButtonsWhenLaidOut() {
  co_await engine::WaitForEndOfFrame();
  game::LogLayoutButtons(buttons);
}

void MechanicsStage::Update() {
  // The colour managers take the level manager at their start: paint once they have.
  if (!painted_) {
    for (Item& item : items)
      PaintItem(item);
    painted_ = true;
  }
  GatePointer();
}

// A press on a tab or button belongs to the button: neither the aim nor the path sees it.
void MechanicsStage::GatePointer() {
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  if (input == nullptr)
    return;
  // Whether a press belongs to a button is decided once, when it begins, and holds until release.
  // A finger that slides off a button therefore does not start to aim or draw halfway through.
  if (input->GetPrimaryDown())
    pressOnButton_ = PointerOnButton();
  const bool free = !pressOnButton_;
  if (game::ProjectileAim* aiming = aim.get())
    aiming->setEnabled(mode_ == Mode::Aim && free);
  if (game::PathCreator* creator = path.get())
    creator->isInteractable = mode_ == Mode::Draw && free;
  // This comes last on purpose. In the frame of the release the aim and the path have already been
  // switched off above, so they do not take the end of a button press for a throw or a stroke.
  // They are free again in the next frame.
  if (!input->GetPrimary())
    pressOnButton_ = false;
}

bool MechanicsStage::PointerOnButton() const {
  // The input is used without a check because GatePointer, the only caller, has already returned
  // if there is none.
  const engine::Input* input = runtime().GetSystem<engine::Input>();
  const glm::vec2 pointer = input->lastPointerPosition();
  for (const game::LayoutButton& button : buttons) {
    engine::Button* control = button.button.get();
    engine::RectTransform* rect =
        control != nullptr ? engine::RectTransform::Of(control->gameObject()) : nullptr;
    if (rect != nullptr && rect->ContainsWorldPoint(pointer))
      return true;
  }
  return false;
}

// Changes the display and remembers the mode, but does not enable the aim or the path itself;
// GatePointer does that each frame from mode_.
void MechanicsStage::SetMode(Mode mode) {
  mode_ = mode;
  if (game::ProjectileAim* aiming = aim.get()) {
    if (engine::Image* cursor = aiming->aimCursor.get())
      cursor->gameObject().SetActive(mode == Mode::Aim);
  }
  const auto index = static_cast<std::size_t>(mode);
  engine::GameObject* marker = tabMarker.get();
  // The mode's value is the index into tabs. If there is no tab for it, the marker stays where it
  // is.
  engine::GameObject* selected = index < tabs.size() ? tabs[index].get() : nullptr;
  if (marker != nullptr && selected != nullptr)
    engine::RectTransform::Of(*marker)->SetAnchoredPosition(
        engine::RectTransform::Of(*selected)->anchoredPosition());
  if (engine::Text* text = status.get())
    text->text = mode == Mode::Aim ? "Drag to aim, let go to throw" : "Draw a path on the grass";
}

std::optional<std::string> MechanicsStage::GetParameterValue(std::string_view paramName) const {
  // An empty result means the stage has no value for that name. The level index counts from zero,
  // so index 4 gives "5".
  if (paramName != "level" || !game::LevelManager::Exists())
    return std::nullopt;
  return std::to_string(game::LevelManager::Instance()->totalLevelIndex + 1);
}

// A throw ends in one of three ways: without a hit point it is a miss, with an item's object it is
// a collection, and otherwise it landed on the grass. The any_casts need exactly the stored types
// and throw on others, so a change to what the aim puts in the dictionary must be matched here.
void MechanicsStage::OnThrown(const game::EventParam& param) {
  const auto point = param.paramDictionary.find(Params::HIT_POINT);
  if (point == param.paramDictionary.end()) {
    if (engine::Text* text = status.get())
      text->text = "Missed: nothing under the aim";
    return;
  }
  if (engine::ParticleSystem* burst = hitBurst.get()) {
    burst->transform().SetPosition(std::any_cast<glm::vec3>(point->second));
    burst->Play();
  }
  const auto collider = param.paramDictionary.find(Params::HIT_COLLIDER);
  const engine::GameObject* hit =
      collider != param.paramDictionary.end()
          ? std::any_cast<engine::Ref<engine::GameObject>>(collider->second).get()
          : nullptr;
  for (Item& item : items) {
    // The null check matters: an item whose object is gone also yields null and would otherwise
    // match a throw that struck no object.
    if (hit == nullptr || item.object.get() != hit)
      continue;
    if (engine::Text* text = status.get())
      text->text = "Collected a " + std::string(game::Name(item.color)) + " item";
    // The status and the event must use the colour before PaintItem replaces it, or the wrong
    // colour would be credited.
    game::EventManager::TriggerEvent(Targets::TARGET_COLLECTED,
                                     game::EventParam({.paramInt = static_cast<int>(item.color)}));
    PaintItem(item);
    return;
  }
  if (engine::Text* text = status.get())
    text->text = "Thrown at the grass";
}

// Redraws the whole row from the manager's current list and ignores the event's data, so creation
// and update share this handler. With two targets, pills 0 and 1 are shown and 2 and 3 hidden;
// without a manager or a current target all are hidden.
void MechanicsStage::OnTargetsChanged(const game::EventParam& /*param*/) {
  const game::ItemTargetManager* manager =
      game::ItemTargetManager::Exists() ? game::ItemTargetManager::Instance() : nullptr;
  const auto* targets = manager != nullptr && manager->currLevelTarget
                            ? &manager->currLevelTarget->itemTargets
                            : nullptr;
  for (std::size_t i = 0; i < targetPills.size(); ++i) {
    TargetPill& pill = targetPills[i];
    const bool shown = targets != nullptr && i < targets->size();
    if (engine::GameObject* root = pill.root.get())
      root->SetActive(shown);
    if (!shown)
      continue;
    const game::ItemTargetModel& target = (*targets)[i];
    if (engine::Image* dot = pill.dot.get())
      dot->color = ItemColorOf(target.itemColor);
    if (engine::Text* count = pill.count.get())
      count->text =
          target.itemCount == 0 ? "<color=#38A654>OK</color>" : std::to_string(target.itemCount);
  }
  // Each change hides the banner, so TARGETS_CLEARED has to follow the last TARGET_UPDATED for it
  // to stay visible.
  if (engine::GameObject* banner = clearedBanner.get())
    banner->SetActive(false);
}

void MechanicsStage::OnLevelStarted(const game::EventParam& /*param*/) {
  for (TargetPill& pill : targetPills) {
    if (engine::GameObject* root = pill.root.get())
      root->SetActive(false);
  }
  if (engine::GameObject* banner = clearedBanner.get())
    banner->SetActive(false);
}

void MechanicsStage::OnTargetsCleared(const game::EventParam& /*param*/) {
  if (engine::GameObject* banner = clearedBanner.get())
    banner->SetActive(true);
}

// Asks the picker for a colour and applies it. Without a picker, a model or the object, the item
// keeps its old look and colour. The stored colour changes along with the material because
// OnThrown reports the stored one, and it must agree with what the player sees.
void MechanicsStage::PaintItem(Item& item) {
  game::ItemColorPickManager* picker =
      game::ItemColorPickManager::Exists() ? game::ItemColorPickManager::Instance() : nullptr;
  const game::ItemColorModel* model = picker != nullptr ? picker->GetItemColor() : nullptr;
  engine::GameObject* object = item.object.get();
  if (model == nullptr || object == nullptr)
    return;
  item.color = model->itemColor;
  if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
    renderer->material = model->colorMat;
}

}  // namespace loftwing::app
