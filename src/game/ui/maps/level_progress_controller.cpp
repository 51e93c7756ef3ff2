/*
 * Builds a winding map of level nodes joined by lines in a scroll view and keeps it in step with
 * the number of completed levels. Refresh compares that number with the stored layout and then
 * builds, advances by one node or rebuilds; a change then schedules a glide to the current node.
 * The layout is empty until a build succeeds, and nodes and lines are indexed by their position in
 * it. One handle, pending_, serves both the delayed glide and the delayed rebuild, so starting
 * either cancels the other.
 */
#include "game/ui/maps/level_progress_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tweens.h"
#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/ui_animation/layout_lines.h"
#include "game/ui/game_widgets.h"
#include "game/ui/maps/level_progress_item.h"
#include "game/ui/maps/level_progress_line.h"

namespace loftwing::game {
namespace {

constexpr float kBottomMargin = 200.0f;
constexpr float kTopMargin = 260.0f;
// The path winds left and right as it climbs.
constexpr float kWaveAmplitude = 250.0f;
// The step is in radians, so one full swing takes about 7 nodes (6.28 / 0.9); node 0 sits at x 0,
// node 1 near 196 and node 4 near -111.
constexpr float kWaveStep = 0.9f;

// There is one gap fewer than there are nodes: 5 nodes need 4 pitches plus 460 for the two
// margins.
float ContentHeight(int count) {
  return kBottomMargin + LevelProgressController::kNodePitch * static_cast<float>(count - 1) +
         kTopMargin;
}

// A node's centre from the bottom centre of the content.
glm::vec2 NodePosition(int position) {
  const auto i = static_cast<float>(position);
  return {kWaveAmplitude * std::sin(i * kWaveStep),
          kBottomMargin + LevelProgressController::kNodePitch * i};
}

int NodeCount() {
  return LevelManager::Exists() ? LevelManager::Instance()->levelProgressNodeCount
                                : LevelMapLayout::kDefaultNodeCount;
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& parts) {
  for (const engine::Ref<T>& part : parts) {
    if (T* alive = part.get()) {
      // Hidden at once: the destroy itself waits for the end of the frame.
      alive->gameObject().SetActive(false);
      alive->runtime().Destroy(alive->gameObject());
    }
  }
  parts.clear();
}

}  // namespace

void LevelProgressController::OnEnable() {
  // Routines end with the object's deactivation: a map shown again glides back and reports.
  if (layout_)
    SnapToCurrentSoon();
}

LevelProgressItem* LevelProgressController::item(int position) const {
  if (position < 0 || position >= static_cast<int>(progressItems_.size()))
    return nullptr;
  return progressItems_[static_cast<std::size_t>(position)].get();
}

LevelProgressLine* LevelProgressController::line(int position) const {
  // Positions outside the map give nullptr, so UpdateLevelProgress may ask for the line before
  // node 0, position -1, without a check of its own.
  if (position < 0 || position >= static_cast<int>(progressLines_.size()))
    return nullptr;
  return progressLines_[static_cast<std::size_t>(position)].get();
}

engine::RectTransform* LevelProgressController::content() const {
  engine::GameObject* nodes = contentItem.get();
  engine::Transform* parent = nodes != nullptr ? nodes->transform().parent() : nullptr;
  return parent != nullptr ? engine::RectTransform::Of(parent->gameObject()) : nullptr;
}

void LevelProgressController::SetLevelProgress(int levelNumCount, int currLevelIndex) {
  engine::Result<LevelMapLayout> made = LevelMapLayout::Create(levelNumCount, currLevelIndex);
  if (!made) {
    Logger::LogError(kTag, "Refused the level map's layout: " + made.error() + "; showing " +
                               std::to_string(LevelMapLayout::kDefaultNodeCount) + " nodes");
    made = LevelMapLayout::Create(LevelMapLayout::kDefaultNodeCount, currLevelIndex);
  }
  Build(std::move(made).value());
}

void LevelProgressController::Clear() {
  // A glide still waiting is stopped first, as it would otherwise run against the map being taken
  // down.
  StopRoutine(pending_);
  pending_ = {};
  DestroyAll(progressLines_);
  DestroyAll(progressItems_);
  layout_.reset();
}

void LevelProgressController::Build(LevelMapLayout layout) {
  Clear();
  engine::RectTransform* area = content();
  engine::GameObject* nodes = contentItem.get();
  engine::GameObject* lines = contentLine.get();
  // Leaving here keeps layout_ empty, so UpdateLevelProgress does nothing and Refresh starts a new
  // build.
  if (area == nullptr || nodes == nullptr || lines == nullptr)
    return;
  const float height = ContentHeight(layout.nodeCount());
  area->SetSizeDelta({area->sizeDelta().x, height});
  area->SetAnchoredPosition({0.0f, 0.0f});
  // Positions in the node and line containers, which fill the content, are from its centre.
  const glm::vec2 fromCentre(0.0f, -height / 2.0f);
  engine::RectTransform& nodeArea = *engine::RectTransform::Of(*nodes);
  engine::RectTransform& lineArea = *engine::RectTransform::Of(*lines);
  for (int i = 0; i < layout.nodeCount(); ++i) {
    // NodePosition counts from the bottom: at a content height of 1000, a node at y 200 lies at
    // -300 from the centre.
    LevelProgressItem& node = LevelProgressItem::Build(nodeArea, NodePosition(i) + fromCentre);
    node.SetItem(layout.LevelNum(i), layout.types[static_cast<std::size_t>(i)]);
    progressItems_.emplace_back(&node);
    if (i + 1 == layout.nodeCount())
      continue;
    LevelProgressLine& path = LevelProgressLine::Build(lineArea, NodePosition(i) + fromCentre,
                                                       NodePosition(i + 1) + fromCentre);
    const int start = layout.firstLevelIndex + i;
    // Lines are given level indexes, not positions in the map: with firstLevelIndex 10, the line
    // at position 2 runs from 12 to 13.
    path.SetLine(start, start + 1, layout.currentLevel);
    progressLines_.emplace_back(&path);
  }
  layout_ = std::move(layout);
  SnapToCurrentSoon();
}

void LevelProgressController::UpdateLevelProgress() {
  if (!layout_)
    return;
  // A layout that cannot move on is rebuilt around the next level; otherwise the existing nodes
  // are changed in place.
  if (!layout_->CanAdvance()) {
    const int next = layout_->currentLevel + 1;
    StopRoutine(pending_);
    pending_ = StartRoutine(Rebuild(next));
    return;
  }
  if (LevelProgressItem* done = item(layout_->currLevelIndex))
    done->SetItem(LevelProgressType::completed);
  layout_->Advance();
  if (LevelProgressItem* current = item(layout_->currLevelIndex))
    current->SetItemAsCurrent();
  if (LevelProgressLine* path = line(layout_->currLevelIndex - 1)) {
    path->currLevelIndex = layout_->currentLevel;
    path->SetLineProgress();
  }
  SnapToCurrentSoon();
}

engine::Routine LevelProgressController::Rebuild(int nextLevel) {
  const int count = layout_ ? layout_->nodeCount() : NodeCount();
  DestroyAll(progressLines_);
  DestroyAll(progressItems_);
  // The old nodes are gone once the frame's deferred destroys have run.
  co_await engine::NextFrame();
  // This routine is the pending one: the build must not stop it under its own feet.
  pending_ = {};
  SetLevelProgress(count, nextLevel);
}

void LevelProgressController::Refresh() {
  const int completed = CompletedLevels();
  // With currentLevel 4, a completed count of 4 changes nothing, 5 advances one node, and 7 or 3
  // rebuilds with the same number of nodes.
  if (!layout_) {
    SetLevelProgress(NodeCount(), completed);
  } else if (completed == layout_->currentLevel + 1) {
    UpdateLevelProgress();
  } else if (completed != layout_->currentLevel) {
    SetLevelProgress(layout_->nodeCount(), completed);
  }
}

void LevelProgressController::SnapToCurrentSoon() {
  // An inactive object cannot keep the routine running; OnEnable schedules the glide when the map
  // is shown.
  if (!gameObject().activeInHierarchy())
    return;
  StopRoutine(pending_);
  pending_ = StartRoutine(SnapAfterWait());
}

engine::Routine LevelProgressController::SnapAfterWait() {
  co_await engine::WaitForSecondsRealtime(kSnapWait);
  if (layout_)
    SnapScroll(layout_->currLevelIndex, yPosOffset, snapDuration);
}

void LevelProgressController::SnapScroll(int position, float offset, float duration) {
  engine::RectTransform* area = content();
  engine::ScrollView* scroll = scrollRect.get();
  engine::RectTransform* view = scroll != nullptr ? scroll->viewport() : nullptr;
  if (area == nullptr || view == nullptr)
    return;
  // The viewport's height is read below, so pending layout has to be applied first; StopMovement
  // then keeps leftover scrolling from pulling against the tween.
  engine::UiSystem::Of(runtime()).EnsureLayout();
  scroll->StopMovement();
  // The content moves down to reveal higher nodes, hence the minus. With a content of 3000 and a
  // view of 1900 the range is 1100: a node at 1500 with offset 600 gives -900, while one at 200 is
  // held at 0.
  const float range = std::max(area->sizeDelta().y - view->rect().height(), 0.0f);
  const float target = -std::clamp(NodePosition(position).y - offset, 0.0f, range);
  // The tween can outlast the map, so its callback checks a Ref instead of using this.
  engine::Ref<LevelProgressController> self(this);
  engine::tweens::AnchorPosY(*area, target, duration)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (const LevelProgressController* map = self.get())
          map->ReportLayout();
      });
}

void LevelProgressController::ReportLayout() const {
  const LevelProgressItem* current = layout_ ? item(layout_->currLevelIndex) : nullptr;
  if (current != nullptr)
    LogLayoutButtons({{kCurrentButtonName, current->button()}});
}

LevelProgressController& BuildLevelMap(engine::RectTransform& parent) {
  engine::RectTransform& root = widgets::Box(parent, "LevelMap", {0.0f, 0.0f}, {0.0f, 0.0f});
  root.Stretch();
  auto& scroll = root.gameObject().AddComponent<engine::ScrollView>();
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollView::MovementType::Clamped;
  engine::RectTransform& area = widgets::Box(root, "content", {0.0f, 0.0f}, {0.0f, 0.0f});
  // Anchored and pivoted at the bottom, the content grows upwards with its height and shows the
  // first nodes at position 0, as SnapScroll's arithmetic expects.
  area.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  area.SetPivot({0.5f, 0.0f});
  area.SetAnchoredPosition({0.0f, 0.0f});
  // The path under the nodes: the lines' container comes first.
  engine::RectTransform& lines = widgets::Box(area, "lines", {0.0f, 0.0f}, {0.0f, 0.0f});
  lines.Stretch();
  engine::RectTransform& nodes = widgets::Box(area, "nodes", {0.0f, 0.0f}, {0.0f, 0.0f});
  nodes.Stretch();
  scroll.SetViewport(&root);
  scroll.SetContent(&area);

  auto& map = root.gameObject().AddComponent<LevelProgressController>();
  map.scrollRect = &scroll;
  map.contentItem = &nodes.gameObject();
  map.contentLine = &lines.gameObject();
  return map;
}

}  // namespace loftwing::game
