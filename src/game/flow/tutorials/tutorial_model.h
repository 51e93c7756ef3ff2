#pragma once
// One tutorial step: what to point at, what to say and where, and which of the game's events means
// the player has done what the step teaches.

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/json_name.h"
#include "game/framework/events/base_model.h"

namespace loftwing::engine {
class GameObject;
}

namespace loftwing::game {

struct TutorialModel : BaseModel {
  enum class TextPosition { left = 0, right = 1, bottom = 2, top = 3 };
  enum class ArrowPosition { left = 0, right = 1 };
  enum class Type { highlight = 0, explain = 1 };
  enum class TutorialName { Empty = 0, Tutorial1 = 1, Tutorial2 = 2, Tutorial3 = 3 };

  // Marks an offset as not set: an offset equal to it is read as 0 where the placing says so.
  static constexpr float initialDistance = 1.3f;

  TutorialName tutorialName = TutorialName::Empty;
  engine::Ref<engine::GameObject> target;
  std::string text;
  TextPosition position = TextPosition::top;
  ArrowPosition arrowPosition = ArrowPosition::left;
  Type type = Type::highlight;
  // Canvas units from the target's centre.
  float textDistanceY = initialDistance;
  float textDistanceX = initialDistance;
  float arrowDistanceY = initialDistance;
  float arrowDistanceX = initialDistance;
  int id = 0;
  bool clickableObject = false;
  bool showArrow = false;
  // The event that completes the step: the action it teaches (empty: a tap on the popup).
  std::string completeOn;
};

inline constexpr std::array<engine::JsonName<TutorialModel::TutorialName>, 4> kTutorialNames{{
    {"Empty", TutorialModel::TutorialName::Empty},
    {"Tutorial1", TutorialModel::TutorialName::Tutorial1},
    {"Tutorial2", TutorialModel::TutorialName::Tutorial2},
    {"Tutorial3", TutorialModel::TutorialName::Tutorial3},
}};

// "Tutorial1" and so on; "Empty" for Empty.
std::string Name(TutorialModel::TutorialName name);

}  // namespace loftwing::game
