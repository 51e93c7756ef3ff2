/*
 * Works out which glider part step is in force from two counts held elsewhere: the level manager's
 * current level and the glider powerup's localLevel. Awake loads the table that every lookup
 * searches, and both managers are fetched on first use and then kept. GetCurrPartSO splits the
 * powerup count into a stage and a step, and leaves a copy of its result in currentPartSO for
 * CurrentPartSO to return. The remaining queries read only the table and the arguments they are
 * given.
 */
#include "game/progression/glider_evolve_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/data/glider_table_json.h"
#include "game/flow/level_manager.h"
#include "game/framework/log/logger.h"
#include "game/progression/powerup_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "GliderEvolveManager";
constexpr int kUpgradesPerStage = PowerupModel::kUpgradesPerStage;

}  // namespace

void GliderEvolveManager::Awake() {
  SingletonComponent<GliderEvolveManager>::Awake();
  engine::Result<std::string> text = runtime().resources().LoadText(kTablePath);
  engine::Result<std::vector<LevelGliderData>> table =
      text ? ReadGliderTable(text.value(), kTablePath)
           : engine::Result<std::vector<LevelGliderData>>::Fail(text.error());
  if (!table) {
    Logger::LogError(kTag, "The glider table could not be loaded: " + table.error());
    return;
  }
  // Assigned only after a successful read, so a failed load leaves the existing table untouched.
  levelGliderDatas = std::move(table).value();
}

void GliderEvolveManager::Start() {
  levels();
  powerups();
}

// Looks the manager up again whenever the reference is empty, so a call made before Start still
// works. The result can be null, and callers check it.
LevelManager* GliderEvolveManager::levels() {
  if (!levelManager)
    levelManager = LevelManager::Instance();
  return levelManager.get();
}

PowerupManager* GliderEvolveManager::powerups() {
  if (!powerupManager)
    powerupManager = PowerupManager::Instance();
  return powerupManager.get();
}

// Matches the levelIndex stored in each entry, not its position in the table. If two entries share
// a number, the first one is used.
const LevelGliderData* GliderEvolveManager::FindLevel(int levelIndex) const {
  auto found = std::find_if(
      levelGliderDatas.begin(), levelGliderDatas.end(),
      [levelIndex](const LevelGliderData& level) { return level.levelIndex == levelIndex; });
  return found != levelGliderDatas.end() ? &*found : nullptr;
}

const GliderPartProgression* GliderEvolveManager::GetPartProgression(int levelIndex,
                                                                     int partIndex) const {
  const LevelGliderData* level = FindLevel(levelIndex);
  if (level == nullptr)
    return nullptr;
  auto found = std::find_if(
      level->parts.begin(), level->parts.end(),
      [partIndex](const GliderPartProgression& part) { return part.partIndex == partIndex; });
  return found != level->parts.end() ? &*found : nullptr;
}

const GliderPartItemSO* GliderEvolveManager::GetCurrPartSO() {
  // Cleared up front, so after a failed lookup CurrentPartSO gives null and not the step of an
  // earlier call.
  currentPartSO.reset();
  LevelManager* levelState = levels();
  PowerupManager* powerupState = powerups();
  PowerupModel* glider =
      powerupState != nullptr ? powerupState->GetModel(PowerupType::Glider) : nullptr;
  if (levelState == nullptr || glider == nullptr)
    return nullptr;

  // The level manager counts from 0, the table from 1.
  const int level = levelState->levelIndex + 1;
  // A localLevel of 1 means nothing bought yet, hence the minus one. With five steps per stage,
  // localLevel 7 is 6 purchases: stage 6 / 5 + 1 = 2 and step 6 % 5 = 1, the second of that stage.
  // Widening first keeps the subtraction from overflowing.
  const std::int64_t purchases = std::int64_t{glider->localLevel} - 1;
  const auto stage = static_cast<int>(purchases / kUpgradesPerStage + 1);
  const auto step = static_cast<int>(purchases % kUpgradesPerStage);
  if (FindLevel(level) == nullptr) {
    engine::Log::Warning("LevelGliderData NOT found for level: " + std::to_string(level));
    return nullptr;
  }
  const GliderPartProgression* progression = GetPartProgression(level, stage);
  if (progression == nullptr) {
    engine::Log::Warning("GliderPartProgression NOT found for part: " + std::to_string(stage) +
                         " (level " + std::to_string(level) + ")");
    return nullptr;
  }
  // A localLevel of 0 gives step -1 and ends here, as does a stage that lists fewer steps than the
  // count asks for.
  if (step < 0 || step >= static_cast<int>(progression->upgrades.size())) {
    engine::Log::Warning("UpgradeIndex " + std::to_string(step + 1) + " (arrayIdx " +
                         std::to_string(step) + ") out of range for part " + std::to_string(stage) +
                         " (level " + std::to_string(level) + ")");
    return nullptr;
  }
  currentPartSO = progression->upgrades[static_cast<std::size_t>(step)];
  // Points into currentPartSO, so the next call invalidates it.
  return &*currentPartSO;
}

const LevelGliderData* GliderEvolveManager::GetCurrentLevelData() {
  LevelManager* levelState = levels();
  return levelState != nullptr ? FindLevel(levelState->levelIndex + 1) : nullptr;
}

std::int64_t GliderEvolveManager::FullyUpgradedLocalLevel(const LevelGliderData& level) {
  if (level.parts.empty())
    return 0;
  // The first stage stands for all of them: four stages with five steps in the first give 20, even
  // if a later stage differs.
  const std::vector<GliderPartItemSO>& first = level.parts.front().upgrades;
  const std::int64_t upgrades =
      first.empty() ? kUpgradesPerStage : static_cast<std::int64_t>(first.size());
  return static_cast<std::int64_t>(level.parts.size()) * upgrades;
}

bool GliderEvolveManager::IsGliderFullyUpgraded(int levelIndex, int localLevel) const {
  const LevelGliderData* level = FindLevel(levelIndex);
  // Without this check a level with no stages would have a threshold of 0 and count as fully
  // upgraded from the start.
  if (level == nullptr || level->parts.empty())
    return false;
  return localLevel >= FullyUpgradedLocalLevel(*level);
}

bool GliderEvolveManager::LevelUsesSeparateWings(int levelIndex) const {
  const LevelGliderData* level = FindLevel(levelIndex);
  if (level == nullptr)
    return false;
  auto has = [level](GliderPartName name) {
    return std::any_of(
        level->parts.begin(), level->parts.end(),
        [name](const GliderPartProgression& part) { return part.gliderPartName == name; });
  };
  // Both sides are required; a level with only one of them does not count as having separate
  // wings.
  return has(GliderPartName::LeftWing) && has(GliderPartName::RightWing);
}

}  // namespace loftwing::game
