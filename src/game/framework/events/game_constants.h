/*
 * Gives the game its shared vocabulary: enumerations for screens, popups, levels and power-ups,
 * and event names grouped in structs that hold nothing but constants. An event constant is the
 * text of its own identifier, so LEVEL_EVENTS::LEVEL_STARTED is "LEVEL_STARTED", the key under
 * which the event bus files its listeners. The group is not part of that text, so a name must be
 * unique across all the groups, or two events would reach the same listeners.
 */
#pragma once
// The event-name tables and the enumerations shared across the game. Screen and popup identifiers
// travel as their member names ("level_completed", "Challenge"); Name and Parse convert.

#include <optional>
#include <string_view>

#include "game/framework/events/event_name.h"

namespace loftwing::game {

// Values count up from Home = 0 to Challenge = 9, so an entry put in the middle shifts the numbers
// after it.
enum class ScreenID {
  Home,
  Main,
  Levels,
  Game,
  Themes,
  Shop,
  Areas,
  Settings,
  Leaderboard,
  Challenge
};

// The spelling of a member is also its text form, so the mix of heart_get and spinnerPrize
// matters, and settings here differs from the screen's Settings only by case.
enum class PopupId {
  settings,
  tutorial,
  level_completed,
  level_failed,
  level_quit,
  feedback,
  explanation,
  heart_get,
  spinner,
  spinnerPrize,
  spinnerNotEnough,
  challenge_unlock,
  flight_settings,
  power_up,
  game_flow
};

enum class LevelType { Normal, Challenge };
enum class LevelDifficulty { Normal, Hard };
enum class PowerupType { SlingShot, Glider, Income, Height };
// Coins and gems have separate purchasable states, while a shortage has a state for coins only.
enum class PowerupState {
  Locked,
  PurchasableWithCoins,
  PurchasableWithGems,
  NotEnoughCoin,
  DisabledForLevel
};

// The overload is chosen by the enum's type, which keeps LevelType::Normal and
// LevelDifficulty::Normal apart. A view need not end in a null character, so copy it before
// passing it on as a C string.
std::string_view Name(ScreenID id);
std::string_view Name(PopupId id);
std::string_view Name(LevelType type);
std::string_view Name(LevelDifficulty difficulty);
std::string_view Name(PowerupType type);
std::string_view Name(PowerupState state);
// C++ cannot overload on the return type, so each parser carries its enum in its name. Check the
// optional before use, as a text may match no member.
std::optional<ScreenID> ParseScreenID(std::string_view name);
std::optional<PopupId> ParsePopupId(std::string_view name);

struct GameConstants {
  struct GameEvents {
    LOFTWING_EVENT(CUT_SCENE_SET);
    LOFTWING_EVENT(ELAPSED_TIME_COMPLETED);
    LOFTWING_EVENT(OPEN_POPUP);
    LOFTWING_EVENT(COLLECTIBLE_PICKUP);
    LOFTWING_EVENT(REWARDED_AD_AWARDED);
    LOFTWING_EVENT(ACTION_FEEDBACK);
    LOFTWING_EVENT(POWERUP_SELECTED);
    LOFTWING_EVENT(POWERUP_BOUGHT);
    LOFTWING_EVENT(COINS_BOUGHT);
    LOFTWING_EVENT(LIFE_BOUGHT);
    LOFTWING_EVENT(SPIN_EARNED);
    LOFTWING_EVENT(REWARDED_AD_AVAILABLE);
    LOFTWING_EVENT(WATCH_VIDEO_CLICKED);
    LOFTWING_EVENT(REWARDED_AD_CLOSED);
    LOFTWING_EVENT(REWARDED_AD_FAILED_TO_LOAD);
    LOFTWING_EVENT(SPINNER_OPENED);
    LOFTWING_EVENT(SPINNER_CLOSED);
    LOFTWING_EVENT(SIGNUP_COMPLETED);
  };

  // The bus compares whole names: a listener of LEVEL_COMPLETED hears neither LEVEL_PRE_COMPLETED
  // nor CHALLENGE_COMPLETED.
  struct LEVEL_EVENTS {
    LOFTWING_EVENT(LEVEL_STARTED);
    LOFTWING_EVENT(LEVEL_COMPLETED);
    LOFTWING_EVENT(LEVEL_FAILED);
    LOFTWING_EVENT(LEVEL_PLAY_ON);
    LOFTWING_EVENT(LEVEL_UPDATED);
    LOFTWING_EVENT(COLLECTIBLE_EARNED);
    LOFTWING_EVENT(OBJECTIVE_COMPLETED);
    LOFTWING_EVENT(OBJECTIVE_FAILED);
    LOFTWING_EVENT(TAPPED);
    LOFTWING_EVENT(UPDATE_COIN_TEXT);
    LOFTWING_EVENT(LEVEL_PRE_COMPLETED);
    LOFTWING_EVENT(SKIP_LEVEL_PRE_COMPLETED);
    LOFTWING_EVENT(ADD_REWARD_COIN);
    LOFTWING_EVENT(REACHED_EXIT);
    LOFTWING_EVENT(KEY_COLLECTED);
    LOFTWING_EVENT(NEW_PATH_CREATED);
    LOFTWING_EVENT(START_TO_DRAW);
    LOFTWING_EVENT(PLAYER_STUCK);
    LOFTWING_EVENT(BOX_CLICKED);
  };

  struct MENU_EVENTS {
    LOFTWING_EVENT(ACTION_MENU_CLICKED);
    LOFTWING_EVENT(SET_ACTIVE_COIN_CONTAINER);
    LOFTWING_EVENT(PLAY_COIN_CONTAINER_SLIDE);
    LOFTWING_EVENT(SHOP_CATEGORY_CHANGED);
    LOFTWING_EVENT(SHOP_ITEM_SELECTED);
  };

  struct MENU_SYSTEM_EVENTS {
    LOFTWING_EVENT(BOTTOMBAR_NOTIFICATION_COUNT);
    LOFTWING_EVENT(LEADERBOARD_ANIMATION);
    LOFTWING_EVENT(CHALLENGE_UNLOCK_CLICKED);
    LOFTWING_EVENT(CHALLENGE_PLAY_CLICKED);
    LOFTWING_EVENT(CHALLENGE_STARTED);
    LOFTWING_EVENT(CHALLENGE_FAILED);
    LOFTWING_EVENT(CHALLENGE_COMPLETED);
  };

  struct CAMERA_SYSTEM_EVENTS {
    LOFTWING_EVENT(CAMERA_UPDATED);
    LOFTWING_EVENT(DYNAMIC_FOV_TOGGLE);
  };

  // The bus does not check payloads, so a listener has to read the same EventParam field that the
  // sender filled.
  struct GAMEPLAY_EVENTS {
    LOFTWING_EVENT(GLIDER_LAUNCHED);
    LOFTWING_EVENT(EDIT_MODE);
    LOFTWING_EVENT(LAUNCH_MODE);
    LOFTWING_EVENT(GLIDER_CRASHED);
    LOFTWING_EVENT(GLIDER_FINISH_LEVEL);
    LOFTWING_EVENT(GLIDER_BODY_SETTLED);
    LOFTWING_EVENT(FLAG_PLACED);
    LOFTWING_EVENT(FLAG_ANIMATION_ENDED);
    LOFTWING_EVENT(LEVEL_PROGRESS_INIT);
    LOFTWING_EVENT(CHARACTER_COLLIDED);
    LOFTWING_EVENT(INCOME_APPLIED);
    // A fresh glider waits on the launch field after a play-on (paramGliderController).
    LOFTWING_EVENT(GLIDER_RESPAWNED);
    // A finger took the flight's joystick (no payload).
    LOFTWING_EVENT(JOYSTICK_INPUT);
  };
};

}  // namespace loftwing::game
