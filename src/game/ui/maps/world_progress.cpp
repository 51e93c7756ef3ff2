/*
 * Draws one group of levels as a row of nodes and rebuilds the whole row from the completed level
 * count on each draw. DrawNodes creates the nodes, colours them by the layout and highlights the
 * next one or the beaten boss. When the last node is to stand apart, a short routine then moves it
 * once the grid has set the row out. The delayed draw and that routine share pending_, so starting
 * a new draw cancels whichever is waiting.
 */
#include "game/ui/maps/world_progress.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/log/logger.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/ui/game_widgets.h"

namespace loftwing::game {
namespace {

namespace palette = widgets::palette;
using engine::TextAnchor;

// Serves as the gap between nodes, the boss node's extra shift and the spare width of the strip,
// so the three change together.
constexpr float kNodeSpacing = 30.0f;
constexpr const char* kCheck = "\xEF\x80\x8C";
constexpr const char* kNextTrigger = "next";
constexpr const char* kBossTrigger = "boss";

// The bounce of a highlighted node: the next one nods, a beaten boss swells.
engine::AnimatorController NodeBounce() {
  engine::AnimatorController bounce;
  bounce.AddState("Idle").AddState("Next", 0.9f, true).AddState("Boss", 1.2f, true);
  bounce.OnTrigger("Idle", "Next", kNextTrigger).OnTrigger("Idle", "Boss", kBossTrigger);
  return bounce;
}

// Tries the size on a layout with no completed levels, so a failure here comes from the size and
// not from the player's progress. DrawNodes takes its layout's value without a check and relies on
// this.
int AcceptedGroupSize(int groupSize) {
  if (engine::Result<WorldStripLayout> made = WorldStripLayout::Create(groupSize, 0); !made) {
    Logger::LogError(WorldProgress::kTag,
                     "Refused the world strip's layout: " + made.error() + "; drawing " +
                         std::to_string(WorldStripLayout::kDefaultGroupSize) + " nodes a group");
    return WorldStripLayout::kDefaultGroupSize;
  }
  return groupSize;
}

}  // namespace

void WorldProgress::Awake() {
  subscriptions_.ListenWhileEnabled(*this, GameConstants::GameEvents::REWARDED_AD_AWARDED,
                                    &WorldProgress::OnRewardedAdAwarded);
}

void WorldProgress::OnEnable() {
  // Enabling again within the delay restarts the wait instead of queuing a second draw.
  StopRoutine(pending_);
  pending_ = StartRoutine(DrawSoon());
}

void WorldProgress::OnRewardedAdAwarded(const EventParam& /*param*/) {
  DrawNodes();
}

engine::Routine WorldProgress::DrawSoon() {
  co_await engine::WaitForSeconds(kDrawDelay);
  // Cleared before drawing, because DrawNodes stops whatever pending_ holds, and that would be
  // this very routine.
  pending_ = {};
  DrawNodes();
}

void WorldProgress::DrawNodes() {
  // Drops a waiting draw or separation; a late separation would otherwise act on the new row.
  StopRoutine(pending_);
  pending_ = {};
  for (const engine::Ref<WorldLevelNode>& node : nodes_) {
    if (WorldLevelNode* alive = node.get()) {
      // Hidden first, so the old node leaves the strip now, whenever its destruction takes effect.
      alive->gameObject().SetActive(false);
      runtime().Destroy(alive->gameObject());
    }
  }
  nodes_.clear();
  // SeparateLastNode switches the grid off, so it has to be on again to place the new nodes.
  if (engine::GridLayoutGroup* layoutGroup = grid.get())
    layoutGroup->setEnabled(true);
  // Checked on every draw, since groupSize is a public field and may have changed since the strip
  // was built.
  groupSize = AcceptedGroupSize(groupSize);
  layout_ = WorldStripLayout::Create(groupSize, CompletedLevels()).value();
  for (int i = 0; i < groupSize; ++i) {
    WorldLevelNode& node = AddNode(layout_->LevelNum(i));
    if (layout_->finished[static_cast<std::size_t>(i)]) {
      if (engine::Image* disc = node.disc.get())
        disc->color = finishedColor;
      if (engine::Text* icon = node.innerIcon.get(); icon != nullptr && !finishedLevelIcon.empty())
        icon->text = finishedLevelIcon;
    }
    if (i == layout_->nextNode()) {
      if (engine::Image* disc = node.disc.get())
        disc->color = nextColor;
      if (engine::Text* icon = node.innerIcon.get(); icon != nullptr && !nextLevelIcon.empty())
        icon->text = nextLevelIcon;
      Highlight(node, kNextTrigger);
    }
  }
  // Nodes are added in level order, so the last one is the group's boss.
  if (layout_->bossBeaten())
    Highlight(*nodes_.back(), kBossTrigger);
  // The layout is reported after the last node has moved, so the logged positions are the final
  // ones.
  if (separateLastNode) {
    pending_ = StartRoutine(SeparateLastNode());
  } else {
    ReportLayout();
  }
}

// The root holds the button and is placed by the grid, while the drawing sits on a child that the
// animator scales. Bouncing therefore leaves the root's size and place alone.
WorldLevelNode& WorldProgress::AddNode(int levelNum) {
  engine::RectTransform& row = *engine::RectTransform::Of(gameObject());
  engine::RectTransform& root =
      widgets::Box(row, std::to_string(levelNum), {0.0f, 0.0f}, glm::vec2(kNodeSize));
  auto& node = root.gameObject().AddComponent<WorldLevelNode>();
  engine::RectTransform& bounce = widgets::Box(root, "bounce", {0.0f, 0.0f}, glm::vec2(kNodeSize));
  engine::Image& rim = widgets::Raised(bounce, "disc", {0.0f, 0.0f}, glm::vec2(kNodeSize),
                                       {palette::kWhite, palette::kDisabled}, kNodeSize / 2.0f);
  rim.raycastTarget = true;
  // The face takes the node's colour; the rim beneath stays the darker edge.
  auto* face = rim.transform().GetChild(0).gameObject().GetComponent<engine::Image>();
  face->color = defaultColor;
  node.disc = face;
  node.innerIcon =
      &widgets::Label(bounce, "icon", defaultIcon, {0.0f, 14.0f}, glm::vec2(90.0f),
                      engine::fonts::kIcons, 56.0f, palette::kTextDark, TextAnchor::MiddleCenter);
  node.number = &widgets::Label(bounce, "number", std::to_string(levelNum), {0.0f, -38.0f},
                                {kNodeSize, 50.0f}, engine::fonts::kTitle, 40.0f,
                                palette::kTextDark, TextAnchor::MiddleCenter);
  auto& animator = bounce.gameObject().AddComponent<engine::Animator>();
  animator.controller = NodeBounce();
  // The animator sits on the same object it scales, so the plain pointer is used only by a
  // component of that object.
  engine::Transform* pose = &bounce;
  animator.onStateUpdate = [pose](const std::string& state, float t) {
    // One swell and one shrink for each unit of t: in Next the scale is 1.1 at t 0.25 and 0.9 at
    // 0.75, in Boss 1.16 and 0.84. Any other state stays at 1.
    const float swing = state == "Boss" ? 0.16f : state == "Next" ? 0.1f : 0.0f;
    pose->SetLocalScale(glm::vec3(1.0f + swing * std::sin(glm::two_pi<float>() * t)));
  };
  // Both the animator and the button start switched off; Highlight turns them on for the node that
  // may start a level.
  animator.setEnabled(false);
  node.animator = &animator;
  auto& button = root.gameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&rim);
  button.SetInteractable(false);
  button.onClick.AddListener([] { StartNextLevel(); });
  node.button = &button;
  nodes_.emplace_back(&node);
  return node;
}

void WorldProgress::Highlight(WorldLevelNode& node, const char* trigger) {
  if (engine::Animator* animator = node.animator.get()) {
    // Switched on before the trigger is set, as AddNode leaves the animator off.
    animator->setEnabled(true);
    animator->SetTrigger(trigger);
  }
  if (engine::Button* button = node.button.get())
    button->SetInteractable(true);
}

engine::Routine WorldProgress::SeparateLastNode() {
  // Gives the grid time to place the nodes, since the shift below starts from the position it
  // assigns.
  co_await engine::WaitForSeconds(kSeparateDelay);
  pending_ = {};
  // Left on, the grid could lay the row out again and undo the shift.
  if (engine::GridLayoutGroup* layoutGroup = grid.get())
    layoutGroup->setEnabled(false);
  WorldLevelNode* last = nodes_.empty() ? nullptr : nodes_.back().get();
  if (last != nullptr) {
    engine::RectTransform& rect = *engine::RectTransform::Of(last->gameObject());
    // With an offset of 30 the gap before the last node grows from 30 to 60.
    rect.SetAnchoredPosition(rect.anchoredPosition() +
                             glm::vec2(separatedNodePositionOffset, 0.0f));
    // Applied after DrawNodes has coloured the row, so it replaces the finished or next colour on
    // this node.
    if (engine::Image* disc = last->disc.get())
      disc->color = separatedNodeColorOverride;
    if (engine::Text* icon = last->innerIcon.get();
        icon != nullptr && !separatedNodeSpriteOverride.empty())
      icon->text = separatedNodeSpriteOverride;
  }
  engine::RectTransform& strip = *engine::RectTransform::Of(gameObject());
  // Puts the strip back at x 0 and keeps its height.
  strip.SetAnchoredPosition({0.0f, strip.anchoredPosition().y});
  ReportLayout();
}

void WorldProgress::ReportLayout() const {
  for (const engine::Ref<WorldLevelNode>& node : nodes_) {
    if (const WorldLevelNode* alive = node.get())
      LogLayoutButtons({{kNextButtonName, alive->button}});
  }
}

WorldProgress& BuildWorldStrip(engine::RectTransform& parent, int groupSize) {
  const int accepted = AcceptedGroupSize(groupSize);
  // Room for the boss node set apart at the end.
  const float width =
      static_cast<float>(accepted) * (WorldProgress::kNodeSize + kNodeSpacing) + kNodeSpacing;
  engine::RectTransform& row =
      widgets::Box(parent, "WorldStrip", {0.0f, 0.0f}, {width, WorldProgress::kNodeSize + 40.0f});
  auto& grid = row.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = glm::vec2(WorldProgress::kNodeSize);
  grid.spacing = {kNodeSpacing, 0.0f};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.childAlignment = TextAnchor::MiddleCenter;
  // Drawing waits for kDrawDelay after enabling, so the fields below are filled in before the
  // first nodes are made.
  auto& strip = row.gameObject().AddComponent<WorldProgress>();
  strip.groupSize = accepted;
  strip.grid = &grid;
  strip.defaultColor = palette::kWhite;
  strip.defaultIcon = widgets::icons::kStar;
  strip.finishedColor = palette::kSuccess;
  strip.nextColor = palette::kCoin;
  strip.finishedLevelIcon = kCheck;
  strip.nextLevelIcon = widgets::icons::kPlay;
  strip.separateLastNode = true;
  strip.separatedNodePositionOffset = kNodeSpacing;
  strip.separatedNodeSpriteOverride = widgets::icons::kTrophy;
  strip.separatedNodeColorOverride = palette::kPrimary;
  return strip;
}

}  // namespace loftwing::game
