#pragma once
// Owns the powerup records (launch strength, glider, income, height), persists them in the save
// file's "powerup_manager" section, works out prices and the income multiplier, and performs the
// purchase step the powerup bar runs when a powerup is bought.

#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/events/event_name.h"
#include "game/framework/save/isaveable.h"
#include "game/framework/save/save_object.h"
#include "game/framework/singletons/singleton_component.h"
#include "game/progression/powerup_model.h"

namespace loftwing::game {

class PowerupManager : public SingletonComponent<PowerupManager>, public ISaveable {
 public:
  static constexpr const char* kSaveId = "powerup_manager";

  struct Events {
    LOFTWING_EVENT(POWERUP_BUTTONS_CREATED);
    LOFTWING_EVENT(POWERUP_BOUGHT);
    LOFTWING_EVENT(POWERUP_SET);
    LOFTWING_EVENT(POWERUP_STAGE_UP);
  };

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  SaveMap Save() override;

  std::vector<PowerupModel>& GetModels() { return models; }
  // The first model of that kind, or nullptr with a warning.
  PowerupModel* GetModel(PowerupType type);

  // The price of the model's next purchase with `currLevel` (1-based) levels reached overall.
  // Worked out in single precision as the price rule has always been, held in 64 bits and
  // saturated, so it never wraps however far the player gets.
  static std::int64_t GetUpgradePrice(const PowerupModel& model, std::int64_t currLevel);
  // Coins per metre flown on the 1-based game level `levelIndex`, in single precision; saturates at
  // the largest float.
  static float GetIncomeMultiplier(const PowerupModel& incomeModel, std::int64_t levelIndex);
  // Coins per metre on the level being played, with the income bought so far: 1 without the
  // income model or a level manager.
  static double CurrentIncomeMultiplier(PowerupManager* powerups);

  // Each completed stage of the launch upgrade adds this share to the launch speed, compounded.
  static constexpr float kSlingStageBonus = 1.03f;
  // The launch speed's factor after `completedStages` stages of the launch upgrade.
  static float LaunchMultiplier(int completedStages);
  // Each Height purchase lifts the glider's launch point by this much, metres, up to
  // kHeightLevels purchases: higher, the glider would leave the start view (docs/content.md).
  static constexpr float kHeightPerLevel = 0.2f;
  static constexpr int kHeightLevels = 10;
  // Metres above its pad the glider waits and leaves from with the Height bought so far.
  static float LaunchHeightGain(const PowerupModel& height);
  // The Height bought so far, in metres; 0 without the manager or a Height model.
  static float CurrentLaunchHeightGain();

  // New prices for every model from the level manager's levels completed, and the glider's
  // disabled check for the 1-based level `currLevelIndex` of the level list.
  void UpdatePowerupModelsForLevel(int currLevelIndex);
  // The glider is disabled once fully upgraded for the level, Height once it lifts no further.
  void CheckAndSetDisableForLevel(PowerupModel& model, int currLevelIndex);
  // A new game level: SlingShot and Glider count from 1 again; Income and Height keep theirs.
  void ResetPowerupValuesForNewLevel();

  // What the powerup bar does on POWERUP_BOUGHT: one more level, new prices, then
  // POWERUP_STAGE_UP when the purchase completed a stage, then POWERUP_SET.
  void PurchaseStep(PowerupModel& model);

  // Configured on the scene object, in display order; a load replaces elements, never the length.
  std::vector<PowerupModel> models;

 private:
  void LoadModels(const SaveObject& section);
};

}  // namespace loftwing::game
