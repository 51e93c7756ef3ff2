/*
 * Turns an item colour into its enumerator's name for log text; a number outside the enumeration,
 * cast to it, falls past the switch and gives "?".
 */
#include "game/mechanics/item_colors.h"

namespace loftwing::game {

std::string_view Name(ItemColors color) {
  switch (color) {
    case ItemColors::Red:
      return "Red";
    case ItemColors::Green:
      return "Green";
    case ItemColors::Blue:
      return "Blue";
    case ItemColors::Orange:
      return "Orange";
    case ItemColors::Purple:
      return "Purple";
    case ItemColors::AllColors:
      return "AllColors";
  }
  return "?";
}

}  // namespace loftwing::game
