#pragma once
// One powerup's record: its kind, lifetime level, per-level count, current price and completed
// stages, read by the flight, the summary and the powerup bar; and the button theme it shows.

#include <cstdint>
#include <string>

#include "game/framework/events/base_model.h"
#include "game/framework/events/game_constants.h"
#include "game/framework/save/save_map.h"
#include "game/framework/save/save_object.h"

namespace loftwing::game {

enum class ContainerColors { Blue, Green, Orange };

// The visual theme of a powerup's button; sprites are image resource paths.
class ContainerColor : public BaseModel {
 public:
  ContainerColors containerColor = ContainerColors::Blue;
  std::string headerBgSprite;
  std::string icon;
  std::string activeStageSprite;
  std::string defaultStageSprite;
  std::string activeUpgradeButtonSprite;
  std::string greyUpgradeButtonSprite;
  std::string adUpgradeButtonSprite;
};

class PowerupModel : public BaseModel {
 public:
  static constexpr int kUpgradesPerStage = 5;
  // Levels stop rising here: prices saturate long before, and saved levels past it are not trusted.
  static constexpr int kMaxLevel = 100'000;

  // SlingShot and Glider count purchases on the current game level; Income and Height for life.
  bool CountsPerLevel() const {
    return type == PowerupType::SlingShot || type == PowerupType::Glider;
  }
  int CountingLevel() const { return CountsPerLevel() ? localLevel : level; }
  // Position 1-5 inside the current stage.
  int TierLevel() const { return static_cast<int>(purchases() % kUpgradesPerStage + 1); }
  // Completed stages.
  int UpgradeStage() const { return static_cast<int>(purchases() / kUpgradesPerStage); }

  std::string title;  // unique: it keys the record in the save section
  PowerupType type = PowerupType::SlingShot;
  bool unlocked = false;
  int level = 1;
  int localLevel = 1;
  std::int64_t priceInCoins = 1;
  bool disabledForLevel = false;
  ContainerColor containerColor;  // scene configuration, never persisted
  int addedPartCount = 0;

 private:
  std::int64_t purchases() const { return std::int64_t{CountingLevel()} - 1; }
};

// The record as the save section stores it, fields in the record's order, the kind as its number
// and the theme as null.
Json ToSaveRecord(const PowerupModel& model);
// `configured` with the fields of a stored record. Each field the record lacks, or holds with the
// wrong type or out of range, keeps its configured value (the latter with a warning).
PowerupModel PowerupModelFromRecord(const SaveObject& record, const PowerupModel& configured);

}  // namespace loftwing::game
