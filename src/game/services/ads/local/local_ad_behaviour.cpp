/*
 * Turns a behaviour name into its enum value by exact, case-sensitive match, so "Fill" or an empty
 * name gives nullopt, not a default.
 */
#include "game/services/ads/local/local_ad_behaviour.h"

namespace loftwing::game {

std::optional<LocalAdBehaviour> ParseLocalAdBehaviour(std::string_view name) {
  if (name == "fill")
    return LocalAdBehaviour::Fill;
  if (name == "nofill")
    return LocalAdBehaviour::NoFill;
  if (name == "loadfail")
    return LocalAdBehaviour::LoadFail;
  if (name == "showfail")
    return LocalAdBehaviour::ShowFail;
  if (name == "slow")
    return LocalAdBehaviour::Slow;
  return std::nullopt;
}

}  // namespace loftwing::game
