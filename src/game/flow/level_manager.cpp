/*
 * Keeps the player's place in the level sequence and turns it into a level on screen. Awake
 * restores the place and loads its database; Start then links the level controller and asks it for
 * the menu or the level. LevelCompleted moves the place on and loads the next data, while the
 * next, play and try-again clicks schedule a delayed set-up through the controller.
 * totalLevelIndex counts completions, levelIndex picks the database, and a non-zero
 * levelIndexMultiplier switches LevelCompleted from sequential to random order.
 */
#include "game/flow/level_manager.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/flow/challenge_levels.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_data_json.h"
#include "game/flow/system_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/services/analytics_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "LevelManager";
constexpr const char* kLevelListPath = "LevelData/LevelList";
constexpr const char* kPlayableKey = "playableLevelIndex_";
constexpr float kNextLevelDelay = 0.1f;

// Indexes start at 0 but file numbers at 1, so index 0 names LevelDatabase_1.
std::string databasePath(int index) {
  return "LevelData/LevelDatabase_" + std::to_string(index + 1);
}

}  // namespace

int LevelManager::CountLevelDatabaseFiles() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (runtime == nullptr)
    return 0;
  engine::Result<std::string> text = runtime->resources().LoadText(kLevelListPath);
  if (!text) {
    Logger::LogError(kTag, "LevelList.json not found in Resources/LevelData!");
    return 0;
  }
  engine::Result<LevelListJson> list = ParseLevelList(text.value(), kLevelListPath);
  if (!list) {
    Logger::LogError(kTag, "Failed to parse LevelList.json! (" + list.error() + ")");
    return 0;
  }
  return list.value().levelCount;
}

// Gives null when the linked component does not implement ILevelController, so callers check the
// result before using it.
ILevelController* LevelManager::controller() const {
  return dynamic_cast<ILevelController*>(gameController.get());
}

void LevelManager::Awake() {
  SingletonComponent<LevelManager>::Awake();
  const int packaged = CountLevelDatabaseFiles();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    // Without a readable level list the position cannot be checked against it; a sane bound keeps
    // it then, so a packaging fault does not reset the player's progress at the next write.
    const int levels = packaged > 0 ? packaged : kMaxLevelCount;
    // The saved count wins over the packaged one: with 50 saved and 60 packaged it stays 50, which
    // is how Start notices the ten new levels.
    maxLevelCount = section->GetInt("max_level_count", packaged, {0, levels});
    totalLevelIndex = section->GetInt("level_index_total", 0, {0, kMaxProgress});
    // The inner max keeps the range valid when there are no levels: it becomes 0 to 0 instead of 0
    // to -1.
    levelIndex = section->GetInt("level_index", 0, {0, std::max(0, maxLevelCount - 1)});
    levelIndexMultiplier = section->GetInt("level_index_multiplier", 0, {0, kMaxProgress});
    playableLevelIndexes.emplace();
    for (int i = 0; i < maxLevelCount; ++i) {
      // Entries are level numbers from 1, which leaves 0 free to mean that no entry was stored
      // under this key.
      const int entry = section->GetInt(kPlayableKey + std::to_string(i), 0, {0, maxLevelCount});
      if (entry != 0)
        playableLevelIndexes->push_back(entry);
    }
  } else {
    levelIndex = 0;
    levelIndexMultiplier = 0;
    totalLevelIndex = 0;
    maxLevelCount = packaged;
  }
  LoadLevel(levelIndex);
}

void LevelManager::OnDestroy() {
  // The store was given this object in Awake, so the registration has to end with it.
  UnregisterFromStore(*this);
}

void LevelManager::Start() {
  ILevelController* flow = controller();
  if (flow != nullptr)
    flow->SetLevelManager(*this);
  currSubLevelIndex = 0;

  const int count = CountLevelDatabaseFiles();
  if (maxLevelCount < count) {
    if (levelIndexMultiplier != 0) {
      // Replaying in random order when an update brought new levels: play the new ones first.
      levelIndex = maxLevelCount;
      // Zero puts LevelCompleted back in sequential order. With 50 old and 60 packaged levels,
      // play resumes at index 50 and can run on to 59 before random order returns. levelIndex must
      // take the old count before maxLevelCount is raised below.
      levelIndexMultiplier = 0;
      maxLevelCount = count;
      LoadLevel(levelIndex);
    } else {
      // Still in the first pass, so the raised limit is enough: the sequence simply runs on into
      // the new levels.
      maxLevelCount = count;
    }
  }
  if (flow == nullptr)
    return;
  if (SystemManager::Exists() && SystemManager::Instance()->MenuSystemActive) {
    flow->SetupMenuSystem(totalLevelIndex);
  } else {
    flow->SetupGame(totalLevelIndex, LevelType::Normal);
  }
}

// An empty result means success. levelModel is replaced only once both the read and the parse have
// succeeded, so a failure leaves the previous level's data in place.
std::optional<std::string> LevelManager::TryLoadLevel(int index) {
  const std::string path = databasePath(index);
  engine::Result<std::string> text = runtime().resources().LoadText(path);
  engine::Result<LevelModel> model = text ? ParseLevelDatabase(text.value(), path)
                                          : engine::Result<LevelModel>::Fail(text.error());
  if (!model)
    return "Initial level data not found at " + path + " (" + model.error() + ")";
  levelModel = std::move(model).value();
  return std::nullopt;
}

void LevelManager::LoadLevel(int index) {
  std::optional<std::string> failure = TryLoadLevel(index);
  if (!failure)
    return;
  // A level already loaded stays in use, and a failure at index 0 has no earlier database to fall
  // back on.
  if (levelModel || index == 0) {
    Logger::LogError(kTag, *failure);
    return;
  }
  // Nothing loaded yet: the first database keeps the game playable.
  Logger::LogError(kTag, *failure + "; falling back to " + databasePath(0));
  if (std::optional<std::string> fallback = TryLoadLevel(0))
    Logger::LogError(kTag, *fallback);
}

void LevelManager::LevelCompleted() {
  currSubLevelIndex = 0;
  extraSubLevelIndex = 0;
  totalLevelIndex = std::min(totalLevelIndex + 1, kMaxProgress);
  levelIndex += 1;
  // With 3 levels, finishing index 2 gives 3, which is past the last index, so levelIndex wraps to
  // 0 and the multiplier rises to 1. LoadRandomLevel below then replaces that 0 with its own pick.
  if (levelIndex > maxLevelCount - 1) {
    levelIndex = 0;
    levelIndexMultiplier = std::min(levelIndexMultiplier + 1, kMaxProgress);
    StartNewPass();
  }
  if (levelIndexMultiplier != 0) {
    LoadRandomLevel();
  } else {
    LoadLevel(levelIndex);
  }
  // Sent after the move and the load, so a listener that reads this manager finds the new
  // position.
  EventManager::TriggerEvent(GameConstants::LEVEL_EVENTS::LEVEL_UPDATED,
                             EventParam({.paramInt = totalLevelIndex}));
}

void LevelManager::StartNewPass() {
  playableLevelIndexes.emplace();
  for (int number = 1; number <= maxLevelCount; ++number)
    playableLevelIndexes->push_back(number);
}

// Draws entries from the waiting list until one loads as something other than a tutorial. The list
// is refilled at most once per call, which bounds the loop even when all levels are tutorials; the
// last one drawn then stays loaded.
void LevelManager::LoadRandomLevel() {
  if (maxLevelCount < 1)
    return;
  if (!playableLevelIndexes)
    playableLevelIndexes.emplace();
  bool refilled = false;
  do {
    if (playableLevelIndexes->empty()) {
      // Only tutorial levels were left in this pass: start a fresh pass instead of failing.
      if (refilled) {
        Logger::LogWarning(kTag, "Every level left to serve is a tutorial; playing it anyway");
        return;
      }
      refilled = true;
      StartNewPass();
    }
    const int pick = runtime().random().Range(0, static_cast<int>(playableLevelIndexes->size()));
    levelIndex = (*playableLevelIndexes)[static_cast<std::size_t>(pick)] - 1;
    // Removed whatever its type, so a skipped tutorial cannot be drawn again before a refill. A
    // drawn 7 means index 6.
    playableLevelIndexes->erase(playableLevelIndexes->begin() + pick);
    LoadLevel(levelIndex);
  } while (levelModel && levelModel->levelType == LevelModel::LevelType::Tutorial);
}

void LevelManager::PrepareNewAttempt() {
  if (GameManager* game = GameManager::Instance())
    game->CurrentLevelResetFunction();
  EventManager::TriggerEvent(GameConstants::MENU_EVENTS::SET_ACTIVE_COIN_CONTAINER,
                             EventParam(EventParam::Fields{}));
}

void LevelManager::LevelNextClicked(bool systemUpdate) {
  ILevelController* flow = controller();
  if (systemUpdate && flow != nullptr)
    flow->SystemUpdate();
  // Next leads to the normal sequence even from a challenge, but a challenge is not reported as a
  // completed level here.
  if (currLevelType == LevelType::Normal) {
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
      analytics->SendLevelCompletedEvent();
  }
  PrepareNewAttempt();
  StartDelayedSetup(totalLevelIndex, LevelType::Normal);
}

void LevelManager::LevelPlayClicked() {
  PrepareNewAttempt();
  StartDelayedSetup(totalLevelIndex, LevelType::Normal);
}

void LevelManager::LevelTryAgainClicked() {
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
    if (currLevelType == LevelType::Challenge) {
      analytics->SendEvent("challenge", currLevelIndex + 1, "failed", std::string("NULL"));
    } else {
      analytics->SendLevelFailedEvent();
    }
  }
  if (ILevelController* flow = controller())
    flow->ClearLevelCheck();
  PrepareNewAttempt();
  // Repeats the level on screen by its own index and type, so a failed challenge comes back as
  // that challenge, whereas next and play use totalLevelIndex.
  StartDelayedSetup(currLevelIndex, currLevelType);
}

void LevelManager::CancelPendingSetup() {
  StopRoutine(pendingSetup_);
  pendingSetup_ = {};
}

void LevelManager::StartDelayedSetup(int index, LevelType levelType) {
  // A second click before the first set-up ran replaces it rather than building twice.
  CancelPendingSetup();
  pendingSetup_ = StartRoutine(SetupGameWithDelay(kNextLevelDelay, index, levelType));
}

engine::Routine LevelManager::SetupGameWithDelay(float delay, int index, LevelType levelType) {
  EventManager::TriggerEvent(GameConstants::GameEvents::CUT_SCENE_SET,
                             EventParam({.paramBool = true}));
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForSeconds(delay);
  // The controller is looked up after the waits, not before, because the scene link may have
  // changed in the meantime.
  if (ILevelController* flow = controller())
    flow->SetupGame(index, levelType);
}

// The pointer for a normal level leads into levelModel, so do not keep it across a LoadLevel. Null
// means there is no screen to build from.
const LevelScreenTemplate* LevelManager::GetLevelScreen() const {
  if (currLevelType == LevelType::Challenge) {
    const ChallengeLevels* challenges = FindChallengeLevels();
    return challenges != nullptr ? challenges->GetLevelScreen(currLevelIndex) : nullptr;
  }
  if (!levelModel || levelModel->levelScreens.empty())
    return nullptr;
  // A sub-level past the end falls back to the first screen: index 2 with one screen gives screen
  // 0. A negative index becomes a huge unsigned one and ends there too.
  const auto index = static_cast<std::size_t>(currSubLevelIndex);
  return index < levelModel->levelScreens.size() ? &levelModel->levelScreens[index]
                                                 : &levelModel->levelScreens.front();
}

std::int64_t LevelManager::GetLevelRewardCoin() const {
  if (currLevelType == LevelType::Challenge) {
    const ChallengeLevels* challenges = FindChallengeLevels();
    return challenges != nullptr ? challenges->GetRewardCoin(currLevelIndex) : 0;
  }
  const LevelScreenTemplate* screen = GetLevelScreen();
  return screen != nullptr ? screen->LevelData.dataVariables.RewardCoin : 0;
}

SaveMap LevelManager::Save() {
  SaveMap map;
  map.Set("level_index_total", totalLevelIndex)
      .Set("level_index", levelIndex)
      .Set("level_index_multiplier", levelIndexMultiplier)
      .Set("max_level_count", maxLevelCount);
  // Entries are renumbered from 0 at each save, so Awake finds them under consecutive keys. Before
  // any pass exists, none are written.
  if (playableLevelIndexes) {
    for (std::size_t i = 0; i < playableLevelIndexes->size(); ++i) {
      map.Set(kPlayableKey + std::to_string(i), (*playableLevelIndexes)[i]);
    }
  }
  return map;
}

}  // namespace loftwing::game
