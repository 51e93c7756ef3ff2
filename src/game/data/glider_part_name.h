#pragma once
// The parts a glider is built from. A glider object carries one part object per name; a level's
// glider data says in which order they appear.

#include <array>
#include <string_view>

#include "engine/data/json_name.h"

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

// Every part as files spell it (exactly: "leftwing" is no name), in the enumeration's order.
inline constexpr std::array<engine::JsonName<GliderPartName>, 12> kGliderPartNames{{
    {"Body", GliderPartName::Body},
    {"LeftWing", GliderPartName::LeftWing},
    {"RightWing", GliderPartName::RightWing},
    {"TopWing", GliderPartName::TopWing},
    {"BottomWing", GliderPartName::BottomWing},
    {"LeftEngine", GliderPartName::LeftEngine},
    {"RightEngine", GliderPartName::RightEngine},
    {"DualEngine", GliderPartName::DualEngine},
    {"Propeller", GliderPartName::Propeller},
    {"Stabilizer", GliderPartName::Stabilizer},
    {"MainChute", GliderPartName::MainChute},
    {"Parachute", GliderPartName::Parachute},
}};

std::string_view Name(GliderPartName name);

}  // namespace loftwing::game
