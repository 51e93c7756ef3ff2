#pragma once
// The parts a glider is built from. A glider object carries one part object per name; a level's
// glider data says in which order they appear.

#include <optional>
#include <string_view>

namespace loftwing::game {

enum class GliderPartName {
  Body,
  LeftWing,
  RightWing,
  TopWing,
  BottomWing,
  LeftEngine,
  RightEngine,
  DualEngine,
  Propeller,
  Stabilizer,
  MainChute,
  Parachute
};

std::string_view Name(GliderPartName name);
// Exact, case-sensitive match of a member name ("LeftWing"; "leftwing" is no name).
std::optional<GliderPartName> ParseGliderPartName(std::string_view text);

}  // namespace loftwing::game
