/*
 * Turns the text of the features file into a list of records in file order, the order that later
 * identifies each feature. One callback walks the document and passes each entry to ReadFeature,
 * so a single result carries either the whole list or the reason it was refused.
 */
#include "game/progression/feature_progress/feature_progress_info.h"

#include <array>

#include "engine/data/json_reader.h"

namespace loftwing::game {
namespace {

constexpr std::array<engine::JsonName<FeatureIconKind>, 7> kIcons{{
    {"gift", FeatureIconKind::Gift},
    {"trophy", FeatureIconKind::Trophy},
    {"star", FeatureIconKind::Star},
    {"plane", FeatureIconKind::Plane},
    {"heart", FeatureIconKind::Heart},
    {"flag", FeatureIconKind::Flag},
    {"film", FeatureIconKind::Film},
}};

FeatureProgressInfoSO ReadFeature(const engine::JsonReader& entry) {
  FeatureProgressInfoSO info;
  info.FeatureName = entry.OptionalString("name", "");
  info.FeatureIcon = entry.OptionalEnum("icon", kIcons, FeatureIconKind::Star);
  info.FeatureStartLevel = entry.RequiredInt("startLevel", 1, kMaxFeatureLevel);
  // The start is read first because it is the lower bound here: a start of 4 accepts an end of 4,
  // a range of one level.
  info.FeatureEndLevel =
      entry.RequiredInt("endLevel", std::max(info.FeatureStartLevel, 1), kMaxFeatureLevel);
  return info;
}

}  // namespace

engine::Result<std::vector<FeatureProgressInfoSO>> ParseFeatureProgress(std::string_view text,
                                                                        std::string source) {
  return engine::ReadJson(text, std::move(source), [](engine::JsonReader& document) {
    std::vector<FeatureProgressInfoSO> features;
    const engine::JsonReader list = document.AsObject(true).Member("features");
    // A missing list is an error, while an empty one simply gives no features.
    if (!list.present())
      list.FailExpected("an array of features");
    for (const engine::JsonReader& entry : list.Items(0, kMaxFeatures))
      features.push_back(ReadFeature(entry.AsObject(true)));
    return features;
  });
}

}  // namespace loftwing::game
