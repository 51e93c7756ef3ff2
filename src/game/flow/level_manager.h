#pragma once
// Knows which level the player is on: loads its data from the packaged level databases, advances on
// completion, serves the levels again in random order once all were played, and persists the
// position in the save file's "level_manager" section.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/flow/level_controller.h"
#include "game/flow/level_model.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/services/level_number.h"

namespace loftwing::game {

class LevelManager : public SingletonComponent<LevelManager>,
                     public ISaveable,
                     public LevelNumberSource {
 public:
  static constexpr const char* kSaveId = "level_manager";
  // Levels completed and passes finished stop counting here: no player gets near it, and the counts
  // can never overflow. Saved counts past it are not trusted.
  static constexpr int kMaxProgress = 1'000'000'000;
  // Far more levels than the game ships; the bound of a saved count when the level list is
  // unreadable.
  static constexpr int kMaxLevelCount = 10'000;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadLevel(int index);
  void LevelCompleted();
  void LevelNextClicked(bool systemUpdate);
  // The home screen's play button: the current level set up afresh. It reports nothing to
  // analytics, since the level that led home was reported when it ended.
  void LevelPlayClicked();
  void LevelTryAgainClicked();
  // The screen and reward of the level on screen: the current normal level's, or while a
  // challenge is on screen (currLevelType), that challenge's.
  const LevelScreenTemplate* GetLevelScreen() const;
  std::int64_t GetLevelRewardCoin() const;
  bool SubLevelCheck() const { return false; }
  int PlayedLevelNumber() const override { return currLevelIndex + 1; }
  int CalculateSublevelCount() const { return 1; }
  // Drops a delayed set-up still waiting, so that only the latest request builds a level.
  void CancelPendingSetup();

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;
  // The random pass is stored one key per entry: keys of entries served since the load must go.
  bool KeepsUnwrittenKeys() const override { return false; }

  // Counts the level databases named by "LevelData/LevelList"; 0 (with an error line) when the
  // list is missing or unreadable.
  static int CountLevelDatabaseFiles();

  // Set on the scene object: the component (implementing ILevelController) that builds levels.
  engine::Ref<engine::Component> gameController;
  int levelProgressNodeCount = 30;
  int totalLevelIndex = 0;
  int levelIndex = 0;
  int levelIndexMultiplier = 0;
  int maxLevelCount = 0;
  std::optional<LevelModel> levelModel;
  LevelType currLevelType = LevelType::Normal;
  int currLevelIndex = 0;
  int currSubLevelIndex = 0;
  int extraSubLevelIndex = 0;
  std::optional<std::vector<int>> playableLevelIndexes;

 private:
  ILevelController* controller() const;
  // Loads a database, or says why it could not.
  std::optional<std::string> TryLoadLevel(int index);
  // Every level number, 1 to maxLevelCount, waiting to be served in random order.
  void StartNewPass();
  void LoadRandomLevel();
  // What next and try again share before the delayed set-up.
  void PrepareNewAttempt();
  void StartDelayedSetup(int index, LevelType levelType);
  engine::Routine SetupGameWithDelay(float delay, int index, LevelType levelType);

  engine::RoutineHandle pendingSetup_;
};

}  // namespace loftwing::game
