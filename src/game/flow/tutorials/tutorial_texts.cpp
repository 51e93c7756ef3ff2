/*
 * Turns the JSON text of the tutorials into a list of steps. ReadJson hands the root to readTexts,
 * which walks the "tutorials" array and has readStep fill one model per entry. A bad value is
 * recorded on its reader node and the walk goes on, so the checks here ask node.ok() before adding
 * a complaint of their own.
 */
#include "game/flow/tutorials/tutorial_texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;
using Model = TutorialModel;

// Equal to the number of names in kNamed: as names may not repeat, a fourth entry could not be
// valid.
constexpr std::size_t kMaxTutorials = 3;
// Offsets stay on a phone's canvas (1080 by 1920 units).
constexpr float kMaxOffset = 2000.0f;

constexpr std::array<engine::JsonName<Model::TextPosition>, 4> kTextPositions{{
    {"left", Model::TextPosition::left},
    {"right", Model::TextPosition::right},
    {"bottom", Model::TextPosition::bottom},
    {"top", Model::TextPosition::top},
}};
constexpr std::array<engine::JsonName<Model::ArrowPosition>, 2> kArrowPositions{{
    {"left", Model::ArrowPosition::left},
    {"right", Model::ArrowPosition::right},
}};
constexpr std::array<engine::JsonName<Model::Type>, 2> kTypes{{
    {"highlight", Model::Type::highlight},
    {"explain", Model::Type::explain},
}};
// Only the three tutorials: a step of no tutorial cannot be marked completed.
constexpr std::array<engine::JsonName<Model::TutorialName>, 3> kNamed{{
    kTutorialNames[1],
    kTutorialNames[2],
    kTutorialNames[3],
}};

Model readStep(const JsonReader& node) {
  Model step;
  step.tutorialName = node.RequiredEnum("name", kNamed);
  step.type = node.OptionalEnum("type", kTypes, Model::Type::highlight);
  step.text = node.RequiredString("text");
  // Asked only while the node has no failure yet, so an entry that already failed gets no second
  // complaint about its text.
  if (node.ok() && step.text.empty())
    node.Member("text").FailExpected("a text that is not empty");
  step.completeOn = node.OptionalString("completeOn", "");
  step.position = node.OptionalEnum("position", kTextPositions, Model::TextPosition::top);
  step.arrowPosition =
      node.OptionalEnum("arrowPosition", kArrowPositions, Model::ArrowPosition::left);
  step.showArrow = node.OptionalBool("showArrow", false);
  // The four distances share one range, -2000 to 2000, and one default for a key left out.
  auto offset = [&node](const char* key) {
    return node.OptionalFloat(key, -kMaxOffset, kMaxOffset, Model::initialDistance);
  };
  step.textDistanceX = offset("textDistanceX");
  step.textDistanceY = offset("textDistanceY");
  step.arrowDistanceX = offset("arrowDistanceX");
  step.arrowDistanceY = offset("arrowDistanceY");
  return step;
}

std::vector<Model> readTexts(const JsonReader& root) {
  std::vector<Model> steps;
  for (const JsonReader& node : root.RequiredArray("tutorials", 1, kMaxTutorials)) {
    Model step = readStep(node);
    // Compares with the earlier steps only. The new step is added after this check, since it would
    // otherwise match itself.
    const bool repeated = std::any_of(steps.begin(), steps.end(), [&step](const Model& other) {
      return other.tutorialName == step.tutorialName;
    });
    if (node.ok() && repeated)
      node.Member("name").FailExpected("a tutorial not named before");
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

engine::Result<std::vector<TutorialModel>> ParseTutorialTexts(std::string_view text,
                                                              std::string source) {
  return engine::ReadJson(text, std::move(source), readTexts);
}

}  // namespace loftwing::game
