#pragma once
// One node of the level map: a round badge with the level's number that reads as completed (green,
// with its stars), current (the orange play badge, pulsing, the one node a finger can press) or
// locked (grey, with a padlock).

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/progression/maps/map_layout.h"

namespace loftwing::engine {
class Button;
class RectTransform;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class LevelProgressItem : public engine::Component {
 public:
  static constexpr float kDiameter = 150.0f;
  static constexpr float kCurrentGrowSeconds = 1.0f;

  void SetItem(int number, LevelProgressType type);
  void SetItem(LevelProgressType type);
  void SetItem(int number);
  void SetTextLevel();
  void SetImageProgress();
  void DisableAllImages();
  // Becomes the current node with a pop: the lock shows while the badge grows in over it.
  void SetItemAsCurrent();

  LevelProgressType levelProgressType() const { return type_; }
  engine::Button* button() const { return button_.get(); }

  // Set by the builder.
  engine::Ref<engine::GameObject> imageCompleted;
  engine::Ref<engine::GameObject> imageCurr;
  engine::Ref<engine::GameObject> imageLock;
  // Over a completed node only.
  engine::Ref<engine::GameObject> stars;
  engine::Ref<engine::Text> textLevelNum;
  int levelNum = 1;

  // A node at `center` of `parent`; its press starts the next level while it is current.
  static LevelProgressItem& Build(engine::RectTransform& parent, glm::vec2 center);

 private:
  void SetPressable(bool pressable);
  void Pulse();
  engine::Routine SettleAsCurrent();

  LevelProgressType type_ = LevelProgressType::locked;
  engine::Ref<engine::Button> button_;
};

}  // namespace loftwing::game
