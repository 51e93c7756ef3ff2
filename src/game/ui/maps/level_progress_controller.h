#pragma once
// The scrolling level map: numbered nodes climbing a winding path of dots, the completed ones
// green with their stars, the current one the orange play badge, the rest locked. It is built
// around the player's level, advances one node when the player comes home after a win, and glides
// its scroll view to the current node, whose press starts the next level.
//
// Refresh is the home screen's one call (on set-up and on each return home): it reads the level
// manager's progress and builds, advances or rebuilds the map to match.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/progression/maps/map_layout.h"

namespace loftwing::engine {
class RectTransform;
class ScrollView;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelProgressItem;
class LevelProgressLine;

class LevelProgressController : public engine::Component {
 public:
  static constexpr const char* kTag = "LevelProgressController";
  // The current node's press, as scripts find it in the layout lines.
  static constexpr const char* kCurrentButtonName = "levelMapCurrent";
  static constexpr float kSnapWait = 0.2f;
  static constexpr float kNodePitch = 250.0f;

  void OnEnable() override;

  // Builds the map of `levelNumCount` nodes around the 0-based level index `currLevelIndex`. A
  // count the map cannot work with is refused with an error, and the default count is shown.
  void SetLevelProgress(int levelNumCount, int currLevelIndex);
  // One level completed: the current node completes and the next one pops in, or near the end of
  // the nodes the map is built again around the next level.
  void UpdateLevelProgress();
  void Refresh();
  // Glides the content so that the node at `position` rests `yPosOffset` above the view's bottom.
  void SnapScroll(int position, float offset, float duration);

  // Empty before the first build.
  const LevelMapLayout* layout() const { return layout_ ? &*layout_ : nullptr; }
  LevelProgressItem* item(int position) const;
  LevelProgressLine* line(int position) const;

  // Set by the builder.
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::GameObject> contentItem;
  engine::Ref<engine::GameObject> contentLine;
  float yPosOffset = 560.0f;
  float snapDuration = 0.3f;

 private:
  void Clear();
  void Build(LevelMapLayout layout);
  void SnapToCurrentSoon();
  engine::Routine SnapAfterWait();
  engine::Routine Rebuild(int nextLevel);
  engine::RectTransform* content() const;
  void ReportLayout() const;

  std::optional<LevelMapLayout> layout_;
  std::vector<engine::Ref<LevelProgressItem>> progressItems_;
  std::vector<engine::Ref<LevelProgressLine>> progressLines_;
  engine::RoutineHandle pending_;
};

// The map filling `parent`, over its scroll view. The host calls Refresh when the home screen is
// set up and each time the player comes home.
LevelProgressController& BuildLevelMap(engine::RectTransform& parent);

}  // namespace loftwing::game
