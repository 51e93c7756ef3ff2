/*
 * Keeps the player's stars, hearts, rank and rated flag, loading them from the save store in Awake
 * and handing them back through Save. It also passes a return home on to the GameController,
 * answers sound settings from the SoundManager and shortens large numbers for display.
 */
#include "game/flow/game_manager.h"

#include <cstdio>

#include "engine/core/runtime.h"
#include "game/flow/game_controller.h"
#include "game/framework/log/logger.h"
#include "game/framework/main_thread/invoke_on_main_thread.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/sound/sound_manager.h"

namespace loftwing::game {
namespace {

constexpr double kMillion = 1'000'000.0;
constexpr double kThousand = 1'000.0;

std::string format(const char* pattern, double value) {
  // Enough for every float used here: the largest, about 3.4e38, divided by a million has 33
  // digits before the point and three after it.
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// The short form, with `millions` and `thousands` the formats of the quotient.
std::string abbreviate(float number, const char* millions, const char* thousands) {
  // Millions are tested first, since such numbers also pass the thousands test. Negative numbers
  // pass neither and are written in full.
  if (number >= kMillion)
    return format(millions, static_cast<double>(number) / kMillion) + "M";
  if (number >= kThousand)
    return format(thousands, static_cast<double>(number) / kThousand) + "K";
  // A float written with the digits it carries: at most seven significant ones.
  return format("%.7g", static_cast<double>(number));
}

}  // namespace

void GameManager::Awake() {
  SingletonComponent<GameManager>::Awake();
  runtime().time().setTargetFrameRate(kTargetFrameRate);
  GameIsRunning = false;
  InvokeOnMainThread::CreateInstance();
  // An empty result means there is no saved section, and the starting values apply. The keys read
  // here must match those Save writes.
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    Logger::Log(kTag, "Found save file.");
    NumStars = section->GetInt("num_stars");
    NumHeart = section->GetInt("num_heart");
    // Ranks start at 1; saves written before the starting rank was set hold 0.
    const int rank = section->GetInt("leaderboard_order_num");
    LeaderboardOrderNumber = rank > 0 ? rank : startingLeaderboardOrderNum;
    UserRated = section->GetBool("user_rated");
  } else {
    NumStars = startingStars;
    NumHeart = startingHeart;
    LeaderboardOrderNumber = startingLeaderboardOrderNum;
  }
}

void GameManager::OnDestroy() {
  // Pairs with the registration in Awake, so the store does not keep a destroyed component.
  UnregisterFromStore(*this);
}

SaveMap GameManager::Save() {
  SaveMap map;
  map.Set("num_stars", NumStars)
      .Set("num_heart", NumHeart)
      .Set("leaderboard_order_num", LeaderboardOrderNumber)
      .Set("user_rated", UserRated);
  return map;
}

void GameManager::ReturnToHome(bool isCompleted, LevelType levelType) {
  if (GameController* controller = gameController.get()) {
    controller->ReturnToHome(isCompleted, levelType);
  } else {
    Logger::LogWarning(kTag, "No game controller to return home with");
  }
}

// Without a SoundManager the answer is false, as for music and vibration below.
bool GameManager::SoundOn() {
  return SoundManager::Exists() && SoundManager::Instance()->IsSoundEffectsOn();
}

bool GameManager::MusicOn() {
  return SoundManager::Exists() && SoundManager::Instance()->IsMusicOn();
}

bool GameManager::VibrationOn() {
  return SoundManager::Exists() && SoundManager::Instance()->IsVibrationOn();
}

// Fixed decimals: 1500 gives "1.50K" and 1234567 gives "1.235M".
std::string GameManager::AbbreviateNumber(float number) {
  return abbreviate(number, "%.3f", "%.2f");
}

// Keeps the digits the quotient has and drops trailing zeros: 1500 gives "1.5K" and 2000000 gives
// "2M".
std::string GameManager::AbbreviateNumber2(float number) {
  return abbreviate(number, "%.15g", "%.15g");
}

}  // namespace loftwing::game
