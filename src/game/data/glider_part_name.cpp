/*
 * Turns a part into its file spelling by using the enumerator's value as the table index.
 */
#include "game/data/glider_part_name.h"

namespace loftwing::game {

// Compares lengths only: Parachute must stay the last enumerator, and the table must keep the
// enumeration's order.
static_assert(kGliderPartNames.size() == static_cast<std::size_t>(GliderPartName::Parachute) + 1);

std::string_view Name(GliderPartName name) {
  return kGliderPartNames[static_cast<std::size_t>(name)].name;
}

}  // namespace loftwing::game
