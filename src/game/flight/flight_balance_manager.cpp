/*
 * Holds the tunable flight values, loads and saves them, and ties each to a settings slider. The
 * number of a FlightSetting indexes kSliders, kSaved and the field table in FieldOf, so all three
 * must follow the enumeration's order. FieldOf returns a variant of member pointers, which Get,
 * Set, LoadSave and Save visit to treat int and float fields alike. Awake registers with the save
 * store, then loads, and falls back to the start values when nothing could be loaded. Clamping and
 * snapping happen in SetFromSlider, not in Set.
 */
#include "game/flight/flight_balance_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

// Each row is minimum, maximum and steps per unit: mass moves in halves, drag in hundredths.
constexpr std::array<FlightSettingSlider, 10> kSliders = {{
    {0.0f, 20.0f, 2.0f},   // mass
    {0.0f, 1.0f, 100.0f},  // drag
    {0.0f, 100.0f, 1.0f},  // launch force
    {0.0f, 50.0f, 2.0f},   // lift coefficient
    {1.0f, 150.0f, 1.0f},  // max lift force
    {1.0f, 70.0f, 1.0f},   // stall angle
    {1.0f, 150.0f, 1.0f},  // pitch turning speed
    {0.0f, 100.0f, 2.0f},  // pitch smoothing
    {1.0f, 150.0f, 1.0f},  // roll turning speed
    {0.0f, 100.0f, 2.0f},  // roll smoothing
}};

// Each value's key in the save section and its value when there is no section, in the same order.
struct SavedSetting {
  // Used for both writing and reading, so after a rename the value saved under the old key is no
  // longer found.
  const char* key;
  // Also the fallback for a single saved value that cannot be used.
  float start;
};
constexpr std::array<SavedSetting, 10> kSaved = {{
    {"mass", 2.5f},
    {"drag", 0.0f},
    {"launch_force", 50.0f},
    {"lift_coefficient", 15.5f},
    {"max_lift_force", 100.0f},
    {"stall_angle", 25.0f},
    {"pitch_turning_speed", 71.0f},
    {"pitch_smoothing_factor", 25.0f},
    {"roll_turning_speed", 71.0f},
    {"roll_smoothing_factor", 10.0f},
}};

}  // namespace

const FlightSettingSlider& SliderOf(FlightSetting setting) {
  return kSliders[static_cast<std::size_t>(setting)];
}

// Mass has 2 steps per unit: 2.3 scales to 4.6, rounds to 5 and gives 2.5, while 2.25 scales to
// 4.5, rounds to the even 4 and gives 2. The range is not applied here; SetFromSlider clamps
// beforehand.
float SnapFlightSetting(FlightSetting setting, float sliderValue) {
  const float steps = SliderOf(setting).stepsPerUnit;
  // The default floating-point environment rounds halves to even.
  return std::nearbyint(sliderValue * steps) / steps;
}

void FlightBalanceManager::Awake() {
  SingletonComponent<FlightBalanceManager>::Awake();
  if (SaveManager* store = SaveManager::Instance())
    store->Register(*this);
  // LoadSave also fails when there is no save manager, so the values get their defaults in that
  // case too.
  if (!LoadSave()) {
    Logger::Log(kTag, "No saved values found, using defaults.");
    SetDefaults();
  }
}

// Undoes the registration made in Awake.
void FlightBalanceManager::OnDestroy() {
  UnregisterFromStore(*this);
}

// Goes through Set, so start values are neither clamped nor snapped; a new one must itself lie
// within its slider's range and on one of its steps.
void FlightBalanceManager::SetDefaults() {
  for (std::size_t i = 0; i < kSaved.size(); ++i)
    Set(static_cast<FlightSetting>(i), kSaved[i].start);
}

bool FlightBalanceManager::LoadSave() {
  Logger::Log(kTag, "Loading save object");
  SaveManager* store = SaveManager::Instance();
  std::optional<SaveObject> section =
      store != nullptr ? store->LoadSaveObject(kSaveId) : std::nullopt;
  // Nothing has been written to the fields yet, so a failed load leaves them as they were.
  if (!section)
    return false;
  Logger::Log(kTag, "Saved object received");
  // Each value within its slider's range, as the settings popup could have set it; anything else
  // (an infinity, a negative launch force) takes the value's start value instead.
  for (std::size_t i = 0; i < kSaved.size(); ++i) {
    const auto setting = static_cast<FlightSetting>(i);
    const FlightSettingSlider& slider = SliderOf(setting);
    const SavedSetting& saved = kSaved[i];
    std::visit(
        [&](auto field) {
          using Stored = std::remove_reference_t<decltype(this->*field)>;
          // The choice is made at compile time for each field type, so an int field is read with
          // int limits and a float field with float ones. The casts drop fractions, so an int
          // setting needs whole numbers as its start and limits.
          if constexpr (std::is_same_v<Stored, int>) {
            this->*field =
                section->GetInt(saved.key, static_cast<int>(saved.start),
                                {static_cast<int>(slider.min), static_cast<int>(slider.max)});
          } else {
            this->*field = section->GetFloat(saved.key, saved.start, {slider.min, slider.max});
          }
        },
        FieldOf(setting));
  }
  return true;
}

// Each value is stored in its field's own type, under the key LoadSave reads it from.
SaveMap FlightBalanceManager::Save() {
  SaveMap map;
  for (std::size_t i = 0; i < kSaved.size(); ++i) {
    std::visit([&](auto field) { map.Set(kSaved[i].key, this->*field); },
               FieldOf(static_cast<FlightSetting>(i)));
  }
  return map;
}

FlightBalanceManager::Field FlightBalanceManager::FieldOf(FlightSetting setting) {
  // A pointer in the wrong place would still compile, but its field would then be loaded, saved
  // and set with another setting's key and range.
  static const std::array<Field, 10> kFields = {
      &FlightBalanceManager::mass,
      &FlightBalanceManager::drag,
      &FlightBalanceManager::launchForce,
      &FlightBalanceManager::liftCoefficient,
      &FlightBalanceManager::maxLiftForce,
      &FlightBalanceManager::stallAngle,
      &FlightBalanceManager::pitchTurningSpeed,
      &FlightBalanceManager::pitchSmoothingFactor,
      &FlightBalanceManager::rollTurningSpeed,
      &FlightBalanceManager::rollSmoothingFactor,
  };
  return kFields[static_cast<std::size_t>(setting)];
}

float FlightBalanceManager::SetFromSlider(FlightSetting setting, float sliderValue) {
  const FlightSettingSlider& slider = SliderOf(setting);
  // Clamping first is enough, because each limit lies on a step of its slider: drag's 1.0 at 100
  // steps per unit is exactly step 100. Snapping therefore cannot leave the range.
  const float value = SnapFlightSetting(setting, std::clamp(sliderValue, slider.min, slider.max));
  Set(setting, value);
  return value;
}

void FlightBalanceManager::Set(FlightSetting setting, float value) {
  std::visit(
      [this, value](auto field) {
        using Stored = std::remove_reference_t<decltype(this->*field)>;
        // For an int field the cast cuts towards zero, so 71.9 would be stored as 71.
        this->*field = static_cast<Stored>(value);
      },
      FieldOf(setting));
}

float FlightBalanceManager::Get(FlightSetting setting) const {
  return std::visit([this](auto field) { return static_cast<float>(this->*field); },
                    FieldOf(setting));
}

}  // namespace loftwing::game
