#include "game/data/glider_part_name.h"

#include <array>

namespace loftwing::game {
namespace {

constexpr std::array<std::string_view, 12> kNames = {
    "Body",        "LeftWing",   "RightWing", "TopWing",    "BottomWing", "LeftEngine",
    "RightEngine", "DualEngine", "Propeller", "Stabilizer", "MainChute",  "Parachute"};

static_assert(kNames.size() == static_cast<std::size_t>(GliderPartName::Parachute) + 1);

}  // namespace

std::string_view Name(GliderPartName name) {
  return kNames[static_cast<std::size_t>(name)];
}

std::optional<GliderPartName> ParseGliderPartName(std::string_view text) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text)
      return static_cast<GliderPartName>(i);
  }
  return std::nullopt;
}

}  // namespace loftwing::game
