#pragma once
// The game-wide counters and switches several screens share (stars, the hearts mirror, the
// leaderboard position, play-ons bought on the current level), persisted in the save file's
// "game_manager" section; it reads the sound switches from the sound manager, forwards the return
// to the home screen to the game controller and writes numbers in the game's short form (1.2K,
// 3.4M).

#include <string>

#include "engine/core/ref.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

class GameController;

class GameManager : public SingletonComponent<GameManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "GameManager";
  static constexpr const char* kSaveId = "game_manager";
  static constexpr int kTargetFrameRate = 60;

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  void ReturnToHome(bool isCompleted, LevelType levelType);
  // A new attempt at a level (next or retry): the play-on price starts over.
  void CurrentLevelResetFunction() { PlayOnCurrentLevelMultiplier = 0; }

  // Coin counters, summaries and prices: 1.235M from a million on, 2.50K from a thousand on, the
  // plain number below (and for every negative number).
  static std::string AbbreviateNumber(float number);
  // Prize-wheel labels: the same thresholds, the quotient without trailing zeros (2.5K, 1K).
  static std::string AbbreviateNumber2(float number);

  // The sound switches as the sound manager, their one keeper, holds them (false without one).
  static bool SoundOn();
  static bool MusicOn();
  static bool VibrationOn();

  bool IsVideoModeOn() const { return videoMode; }
  int LeaderboardStartingNum() const { return startingLeaderboardOrderNum; }

  // Set on the scene object.
  engine::Ref<GameController> gameController;
  bool videoMode = false;
  int startingStars = 0;
  int startingHeart = 0;
  int startingLeaderboardOrderNum = 0;

  int NumStars = 0;
  int NumHeart = 0;
  int LeaderboardOrderNumber = 0;
  bool UserRated = false;
  int PlayOnCurrentLevelMultiplier = 0;
  bool GameIsRunning = false;
  bool StopDrawing = false;
  bool PushOn = false;
};

}  // namespace loftwing::game
