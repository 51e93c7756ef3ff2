/*
 * Converts a powerup model to its JSON save record and back. Reading starts from a copy of the
 * configured model and replaces field by field, so a partial or damaged record still gives a
 * complete model.
 */
#include "game/progression/powerup_model.h"

#include <cstdint>
#include <limits>

namespace loftwing::game {
namespace {

// Limits a stored type to 0..3. A new kind must raise this, or its saved number is refused as out
// of range.
constexpr int kPowerupTypeCount = 4;

}  // namespace

Json ToSaveRecord(const PowerupModel& model) {
  Json record = Json::object();
  record["title"] = model.title;
  record["type"] = static_cast<int>(model.type);
  record["unlocked"] = model.unlocked;
  record["level"] = model.level;
  record["localLevel"] = model.localLevel;
  record["priceInCoins"] = model.priceInCoins;
  record["disabledForLevel"] = model.disabledForLevel;
  record["containerColor"] = nullptr;
  record["addedPartCount"] = model.addedPartCount;
  return record;
}

PowerupModel PowerupModelFromRecord(const SaveObject& record, const PowerupModel& configured) {
  PowerupModel model = configured;
  // A field the record lacks keeps its configured value; one of the wrong type or range does too.
  const auto read = [&record](const char* key, auto& field, auto range) {
    if (record.Has(key))
      field = record.GetInt(key, field, range);
  };
  model.title = record.GetString("title", model.title);
  // Read through an int so that the range is checked before the number becomes an enum value.
  auto type = static_cast<int>(model.type);
  read("type", type, SaveRange<int>{0, kPowerupTypeCount - 1});
  model.type = static_cast<PowerupType>(type);
  model.unlocked = record.GetBool("unlocked", model.unlocked);
  read("level", model.level, SaveRange<int>{1, PowerupModel::kMaxLevel});
  read("localLevel", model.localLevel, SaveRange<int>{1, PowerupModel::kMaxLevel});
  // Read apart from the other numbers because a price needs the full 64 bits.
  if (record.Has("priceInCoins")) {
    model.priceInCoins = record.GetLong("priceInCoins", model.priceInCoins,
                                        {0, std::numeric_limits<std::int64_t>::max()});
  }
  model.disabledForLevel = record.GetBool("disabledForLevel", model.disabledForLevel);
  // A stage is only ever counted once it is completed.
  read("addedPartCount", model.addedPartCount, SaveRange<int>{0, model.UpgradeStage()});
  return model;
}

}  // namespace loftwing::game
