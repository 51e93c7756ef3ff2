/*
 * Keeps the powerup records in step with the save, the levels reached and each purchase. Awake
 * lays saved fields over the configured models; PurchaseStep raises a model's counts, has
 * UpdatePowerupModelsForLevel refresh prices and disabled states, and then triggers the events.
 * The static functions turn a record into a price, an income factor or a launch bonus without
 * changing it. Prices and stages follow the per-level count for some kinds and the lifetime level
 * for the others.
 */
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

void increment(int& level) {
  level = std::min(level + 1, PowerupModel::kMaxLevel);
}

}  // namespace

void PowerupManager::Awake() {
  SingletonComponent<PowerupManager>::Awake();
  if (std::optional<SaveObject> section = RegisterAndLoad(*this, kTag)) {
    LoadModels(*section);
    Logger::Log(kTag, "Found save file.");
  }
}

void PowerupManager::OnDestroy() {
  UnregisterFromStore(*this);
}

void PowerupManager::LoadModels(const SaveObject& section) {
  for (PowerupModel& model : models) {
    // The title is the save key, so renaming a model leaves its stored record unread and the model
    // as configured.
    const Json& stored = section.Get(model.title);
    if (!stored.is_object())
      continue;
    engine::Log::Info("--------->" + model.title);
    model = PowerupModelFromRecord(SaveObject(stored, section.owner() + "." + model.title), model);
  }
}

SaveMap PowerupManager::Save() {
  SaveMap map;
  for (const PowerupModel& model : models)
    map.Set(model.title, ToSaveRecord(model));
  return map;
}

// The result points into models, so it must not be kept across a change of that vector's length.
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
      // On level 2 the base is 50 * 3.75 = 187.5, rounded to 188 (halves go to even by default),
      // and growth is 1.3; with localLevel 3 the price is 188 * 1.69, rounded to 318.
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
  // The exponent is the number of purchases already counted, so the first one costs exactly the
  // base.
  const float price =
      std::nearbyint(powSingle(growth, std::int64_t{model.CountingLevel()} - 1) * base);
  return ToCoinAmount(price);
}

float PowerupManager::GetIncomeMultiplier(const PowerupModel& incomeModel,
                                          std::int64_t levelIndex) {
  // Added up in single precision, as the rule has always been worked out: 1.0, 1.1, ... 1.4, 2.0,
  // 2.2, ... (the second level is 1.10000002, not 1.1, and the payouts follow from that).
  float factor = 1.0f;
  const std::int64_t purchases = std::int64_t{incomeModel.level} - 1;
  // Five purchases of 0.1 and a bonus of 0.5 take the factor from 1 to 2; the next stage doubles
  // it again with steps twice as large. Once the sum is infinite, further turns change nothing, so
  // the loop ends early.
  for (std::int64_t i = 0; i < purchases && std::isfinite(factor); ++i) {
    const float step = std::ldexp(1.0f, static_cast<int>(i / PowerupModel::kUpgradesPerStage));
    factor += 0.1f * step;
    if ((i + 1) % PowerupModel::kUpgradesPerStage == 0)
      factor += 0.5f * step;
  }
  // Each game level doubles the factor: 2.2 becomes 8.8 on level 3. The clamp makes the exponent
  // fit an int, with limits far beyond the float range.
  const auto doublings = static_cast<int>(std::clamp<std::int64_t>(levelIndex - 1, -4096, 4096));
  return std::min(std::ldexp(factor, doublings), std::numeric_limits<float>::max());
}

double PowerupManager::CurrentIncomeMultiplier(PowerupManager* powerups) {
  PowerupModel* income = powerups != nullptr ? powerups->GetModel(PowerupType::Income) : nullptr;
  const LevelManager* levels = LevelManager::Exists() ? LevelManager::Instance() : nullptr;
  if (income == nullptr || levels == nullptr)
    return 1.0;
  return GetIncomeMultiplier(*income, std::int64_t{levels->currLevelIndex} + 1);
}

float PowerupManager::LaunchMultiplier(int completedStages) {
  return std::pow(kSlingStageBonus, static_cast<float>(completedStages));
}

float PowerupManager::LaunchHeightGain(const PowerupModel& height) {
  // Level 1 means nothing bought, so level 4 gives 0.6 metres and level 11 or more the full 2.
  return kHeightPerLevel * static_cast<float>(std::clamp(height.level - 1, 0, kHeightLevels));
}

float PowerupManager::CurrentLaunchHeightGain() {
  PowerupManager* powerups = Exists() ? Instance() : nullptr;
  if (powerups == nullptr)
    return 0.0f;
  // Scenes without a Height model fly without it; GetModel would warn about each of them.
  for (const PowerupModel& model : powerups->GetModels()) {
    if (model.type == PowerupType::Height)
      return LaunchHeightGain(model);
  }
  return 0.0f;
}

void PowerupManager::UpdatePowerupModelsForLevel(int currLevelIndex) {
  LevelManager* levels = LevelManager::Instance();
  for (PowerupModel& model : models) {
    // Without a level manager the prices stay as they are, but the disabled states are still
    // refreshed.
    if (levels != nullptr)
      model.priceInCoins = GetUpgradePrice(model, std::int64_t{levels->totalLevelIndex} + 1);
    CheckAndSetDisableForLevel(model, currLevelIndex);
  }
}

void PowerupManager::CheckAndSetDisableForLevel(PowerupModel& model, int currLevelIndex) {
  if (model.type == PowerupType::Height) {
    // A purchase past the top height would take coins for nothing.
    model.disabledForLevel = model.level > kHeightLevels;
    return;
  }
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
    // Both fields must go back together: a leftover addedPartCount of 2 would keep PurchaseStep
    // from announcing the first two stages of the new level.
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
  // Must follow the increments, since the price and the disabled state are derived from the raised
  // counts.
  if (LevelManager* levels = LevelManager::Instance())
    UpdatePowerupModelsForLevel(levels->levelIndex + 1);
  // The fifth purchase brings the counting level to 6 and the stage to 1, above the stored 0. The
  // new stage is stored before the event, so listeners read it up to date and the sixth purchase
  // does not announce it again.
  if (model.UpgradeStage() > model.addedPartCount) {
    model.addedPartCount = model.UpgradeStage();
    EventManager::TriggerEvent(Events::POWERUP_STAGE_UP, EventParam({.model = &model}));
  }
  EventManager::TriggerEvent(Events::POWERUP_SET, EventParam({.model = &model}));
}

}  // namespace loftwing::game
