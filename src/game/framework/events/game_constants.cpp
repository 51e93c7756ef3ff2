/*
 * Converts the game's enumerations to their text and, for screens and popups, back again. Each
 * table lists names in the declaration order of its enumeration, so an enumerator's value is its
 * index; nameIn and parseIn do the work for the typed functions below.
 */
#include "game/framework/events/game_constants.h"

#include <array>

namespace loftwing::game {
namespace {

constexpr std::array<std::string_view, 10> kScreenNames = {
    "Home", "Main",  "Levels",   "Game",        "Themes",
    "Shop", "Areas", "Settings", "Leaderboard", "Challenge"};
// Position ties a name to its PopupId: level_completed is 2 in both. An enumerator inserted in the
// middle without its name here would shift the later ones to the wrong text.
constexpr std::array<std::string_view, 15> kPopupNames = {
    "settings",         "tutorial",         "level_completed", "level_failed", "level_quit",
    "feedback",         "explanation",      "heart_get",       "spinner",      "spinnerPrize",
    "spinnerNotEnough", "challenge_unlock", "flight_settings", "power_up",     "game_flow"};
constexpr std::array<std::string_view, 2> kLevelTypeNames = {"Normal", "Challenge"};
constexpr std::array<std::string_view, 2> kLevelDifficultyNames = {"Normal", "Hard"};
constexpr std::array<std::string_view, 4> kPowerupTypeNames = {"SlingShot", "Glider", "Income",
                                                               "Height"};
constexpr std::array<std::string_view, 5> kPowerupStateNames = {
    "Locked", "PurchasableWithCoins", "PurchasableWithGems", "NotEnoughCoin", "DisabledForLevel"};

template <class Enum, std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, Enum value) {
  // A value past the table, such as 15 cast to PopupId, gives an empty view instead of reading out
  // of bounds; a negative one wraps to a huge index and ends the same way.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view();
}

template <class Enum, std::size_t N>
std::optional<Enum> parseIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    // The match is exact and case-sensitive: "Game" stops at 3 and gives ScreenID::Game, while
    // "game" runs out and gives nullopt.
    if (names[i] == name)
      return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view Name(ScreenID id) {
  return nameIn(kScreenNames, id);
}
std::string_view Name(PopupId id) {
  return nameIn(kPopupNames, id);
}
std::string_view Name(LevelType type) {
  return nameIn(kLevelTypeNames, type);
}
std::string_view Name(LevelDifficulty difficulty) {
  return nameIn(kLevelDifficultyNames, difficulty);
}
std::string_view Name(PowerupType type) {
  return nameIn(kPowerupTypeNames, type);
}
std::string_view Name(PowerupState state) {
  return nameIn(kPowerupStateNames, state);
}

std::optional<ScreenID> ParseScreenID(std::string_view name) {
  return parseIn<ScreenID>(kScreenNames, name);
}

std::optional<PopupId> ParsePopupId(std::string_view name) {
  return parseIn<PopupId>(kPopupNames, name);
}

}  // namespace loftwing::game
