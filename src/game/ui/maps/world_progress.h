#pragma once
// The world strip: one group of level nodes in a row, the finished ones ticked in green, the next
// one yellow and bouncing (its animator's "next" trigger), and, once the group's last level is
// beaten, that boss node celebrating (the "boss" trigger). It reads the level manager's progress
// each time it is drawn: on enable, a moment after, and when a rewarded advert pays out. The next
// node (or the beaten boss) starts the next level when pressed.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"
#include "game/framework/events/event_param.h"
#include "game/framework/events/event_subscription.h"
#include "game/progression/maps/map_layout.h"

namespace loftwing::engine {
class Animator;
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

// One node of the strip: a disc with its icon over the level's number.
class WorldLevelNode : public engine::Component {
 public:
  engine::Ref<engine::Image> disc;
  engine::Ref<engine::Text> innerIcon;
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Button> button;
  // On the node's first child, the part that bounces.
  engine::Ref<engine::Animator> animator;
};

class WorldProgress : public engine::Component {
 public:
  static constexpr const char* kTag = "WorldProgress";
  // The next node's press, as scripts find it in the layout lines.
  static constexpr const char* kNextButtonName = "worldStripNext";
  static constexpr float kDrawDelay = 0.05f;
  static constexpr float kSeparateDelay = 0.1f;
  static constexpr float kNodeSize = 150.0f;

  void Awake() override;
  void OnEnable() override;

  void DrawNodes();

  // Empty before the first draw.
  const WorldStripLayout* layout() const { return layout_ ? &*layout_ : nullptr; }
  const std::vector<engine::Ref<WorldLevelNode>>& nodes() const { return nodes_; }

  // Set by the builder. Icons are glyphs of the icon font; an empty one keeps the node's icon.
  int groupSize = WorldStripLayout::kDefaultGroupSize;
  std::string defaultIcon;
  std::string finishedLevelIcon;
  std::string nextLevelIcon;
  engine::Color defaultColor{1.0f};
  engine::Color finishedColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color nextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  bool separateLastNode = false;
  float separatedNodePositionOffset = 0.0f;
  std::string separatedNodeSpriteOverride;
  engine::Color separatedNodeColorOverride{1.0f};
  engine::Ref<engine::GridLayoutGroup> grid;

 private:
  void OnRewardedAdAwarded(const EventParam& param);
  WorldLevelNode& AddNode(int levelNum);
  void Highlight(WorldLevelNode& node, const char* trigger);
  engine::Routine DrawSoon();
  engine::Routine SeparateLastNode();
  void ReportLayout() const;

  std::optional<WorldStripLayout> layout_;
  std::vector<engine::Ref<WorldLevelNode>> nodes_;
  engine::RoutineHandle pending_;
  EventSubscriptions subscriptions_;
};

// The strip across `parent`, `groupSize` nodes a group. A group size the strip cannot draw is
// refused with an error, and the default size is used.
WorldProgress& BuildWorldStrip(engine::RectTransform& parent,
                               int groupSize = WorldStripLayout::kDefaultGroupSize);

}  // namespace loftwing::game
