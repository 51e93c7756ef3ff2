/*
 * Turns the text of the slice file into prize models, or into an error when the wheel cannot use
 * them. The list is bounded by the number of wheel labels, ReadSlice checks the fields of a slice,
 * and the summed weights are checked once at the end. Faults are marked on the JSON node they
 * concern.
 */
#include "game/progression/spinner/spinner_prizes_json.h"

#include <array>
#include <limits>

#include "engine/data/json_reader.h"

namespace loftwing::game {
namespace {

using engine::JsonReader;
using PrizeType = SpinnerPrizeModel::PrizeType;

// `diamond` is a known name here so that ReadSlice can refuse it with its own reason.
constexpr std::array<engine::JsonName<PrizeType>, 3> kPrizeTypes{{
    {"money", PrizeType::money},
    {"diamond", PrizeType::diamond},
    {"heart", PrizeType::heart},
}};
constexpr int kMaxCount = 1'000'000'000;
constexpr float kMaxChance = std::numeric_limits<float>::max();

SpinnerPrizeModel ReadSlice(const JsonReader& node) {
  SpinnerPrizeModel model;
  const JsonReader type = node.Member("type");
  model.pType = type.AsEnum(kPrizeTypes, PrizeType::money);
  if (type.present() && model.pType == PrizeType::diamond)
    type.Fail("diamond prizes have no currency in this game");
  model.count = node.RequiredInt("count", 1, kMaxCount);
  // 360 is left out because it is the same position as 0.
  model.angle = node.RequiredInt("angle", 0, 359);
  model.chance = node.RequiredFloat("chance", 0.0f, kMaxChance);
  return model;
}

}  // namespace

engine::Result<std::vector<SpinnerPrizeModel>> ParseSpinnerPrizes(std::string_view text,
                                                                  std::string source,
                                                                  int wheelLabels) {
  return engine::ReadJson(text, std::move(source), [wheelLabels](JsonReader& root) {
    std::vector<SpinnerPrizeModel> slices;
    const JsonReader list = root.Member("slices");
    float total = 0.0f;
    for (const JsonReader& slice : list.Items(1, static_cast<std::size_t>(wheelLabels))) {
      slices.push_back(ReadSlice(slice));
      total += slices.back().chance;
    }
    // Tested only when nothing has failed before, so an earlier fault is not followed by a
    // misleading one about the chances. Chances 0 and 0.5 pass, 0 and 0 do not; a sum that
    // overflows becomes infinity and fails the upper bound.
    if (root.ok() && !(total > 0.0f && total <= kMaxChance))
      list.Fail("no slice has a positive chance (or the chances overflow)");
    return slices;
  });
}

}  // namespace loftwing::game
