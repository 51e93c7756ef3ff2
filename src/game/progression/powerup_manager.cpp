#include "game/progression/powerup_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "game/flow/level_manager.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"
#include "game/progression/coin_amount.h"
#include "game/progression/glider_evolve_manager.h"

namespace loftwing::game {
namespace {

constexpr const char* kTag = "PowerupManager";

// A double beyond the float range becomes infinity (a plain conversion would be undefined).
float toSingle(double value) {
  return value > std::numeric_limits<float>::max() ? std::numeric_limits<float>::infinity()
                                                   : static_cast<float>(value);
}

float powSingle(float base, std::int64_t exponent) {
  return toSingle(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

void increment(int& value) {
  if (value < std::numeric_limits<int>::max())
    ++value;
}

}  // namespace

void PowerupManager::Awake() {
  SingletonComponent<PowerupManager>::Awake();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    LoadModels(*section);
    Logger::Log(kTag, "Found save file.");
  }
}

void PowerupManager::LoadModels(const SaveObject& section) {
  for (PowerupModel& model : models) {
    std::optional<PowerupModel> stored = PowerupModelFromRecord(section.Get(model.title), model);
    if (!stored)
      continue;
    engine::Log::Info("--------->" + model.title);
    model = std::move(*stored);
  }
}

SaveMap PowerupManager::Save() {
  SaveMap map;
  for (const PowerupModel& model : models)
    map.Set(model.title, ToSaveRecord(model));
  return map;
}

PowerupModel* PowerupManager::GetModel(PowerupType type) {
  auto found = std::find_if(models.begin(), models.end(),
                            [type](const PowerupModel& model) { return model.type == type; });
  if (found != models.end())
    return &*found;
  engine::Log::Warning(std::string("[PowerupManager] PowerupModel not found for type: ") +
                       std::string(Name(type)));
  return nullptr;
}

std::int64_t PowerupManager::GetUpgradePrice(const PowerupModel& model, std::int64_t currLevel) {
  float base = 50.0f;
  float growth = 1.25f;
  switch (model.type) {
    case PowerupType::SlingShot:
    case PowerupType::Glider: {
      const auto reached = static_cast<float>(currLevel - 1);
      base = std::nearbyint(50.0f * powSingle(3.75f, currLevel - 1));
      growth = 1.25f + 0.05f * reached;
      break;
    }
    case PowerupType::Income:
      growth = 1.5f;
      break;
    case PowerupType::Height:
      break;
  }
  const float price =
      std::nearbyint(powSingle(growth, std::int64_t{model.CountingLevel()} - 1) * base);
  return ToCoinAmount(price);
}

double PowerupManager::GetIncomeMultiplier(const PowerupModel& incomeModel,
                                           std::int64_t levelIndex) {
  // Each income level adds a tenth and every fifth one doubles the whole: 1.0, 1.1, ... 1.4, 2.0,
  // 2.2, ... so the factor is 2^(stages) x (1 + tier / 10), with no loop over the levels.
  const std::int64_t purchases = std::max<std::int64_t>(0, std::int64_t{incomeModel.level} - 1);
  const std::int64_t stages = purchases / PowerupModel::kUpgradesPerStage;
  const std::int64_t tier = purchases % PowerupModel::kUpgradesPerStage;
  const std::int64_t doublings = std::clamp<std::int64_t>(stages + levelIndex - 1, -4096, 4096);
  const double multiplier =
      std::ldexp(1.0 + 0.1 * static_cast<double>(tier), static_cast<int>(doublings));
  return std::min(multiplier, std::numeric_limits<double>::max());
}

void PowerupManager::UpdatePowerupModelsForLevel(int currLevelIndex) {
  LevelManager* levels = LevelManager::Instance();
  for (PowerupModel& model : models) {
    if (levels != nullptr)
      model.priceInCoins = GetUpgradePrice(model, std::int64_t{levels->totalLevelIndex} + 1);
    CheckAndSetDisableForLevel(model, currLevelIndex);
  }
}

void PowerupManager::CheckAndSetDisableForLevel(PowerupModel& model, int currLevelIndex) {
  if (model.type != PowerupType::Glider) {
    model.disabledForLevel = false;
    return;
  }
  GliderEvolveManager* gliders = GliderEvolveManager::Instance();
  model.disabledForLevel =
      gliders != nullptr && gliders->IsGliderFullyUpgraded(currLevelIndex, model.localLevel);
}

void PowerupManager::ResetPowerupValuesForNewLevel() {
  for (PowerupModel& model : models) {
    if (model.CountsPerLevel()) {
      model.localLevel = 1;
      model.addedPartCount = 0;
    }
  }
}

void PowerupManager::PurchaseStep(PowerupModel& model) {
  increment(model.level);
  if (model.CountsPerLevel())
    increment(model.localLevel);
  if (LevelManager* levels = LevelManager::Instance())
    UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  if (model.UpgradeStage() > model.addedPartCount) {
    model.addedPartCount = model.UpgradeStage();
    EventManager::TriggerEvent(Events::POWERUP_STAGE_UP, EventParam({.model = &model}));
  }
  EventManager::TriggerEvent(Events::POWERUP_SET, EventParam({.model = &model}));
}

}  // namespace loftwing::game
