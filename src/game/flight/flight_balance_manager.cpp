#include "game/flight/flight_balance_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "game/framework/log/logger.h"
#include "game/framework/save/save_manager.h"

namespace loftwing::game {
namespace {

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

}  // namespace

const FlightSettingSlider& SliderOf(FlightSetting setting) {
  return kSliders[static_cast<std::size_t>(setting)];
}

float SnapFlightSetting(FlightSetting setting, float sliderValue) {
  const float steps = SliderOf(setting).stepsPerUnit;
  // The default floating-point environment rounds halves to even.
  return std::nearbyint(sliderValue * steps) / steps;
}

void FlightBalanceManager::Awake() {
  SingletonComponent<FlightBalanceManager>::Awake();
  if (SaveManager* store = SaveManager::Instance())
    store->Register(*this);
  if (!LoadSave()) {
    Logger::Log(kTag, "No saved values found, using defaults.");
    SetDefaults();
  }
}

void FlightBalanceManager::SetDefaults() {
  mass = 2.5f;
  drag = 0.0f;
  launchForce = 50;
  liftCoefficient = 15.5f;
  maxLiftForce = 100.0f;
  stallAngle = 25;
  pitchTurningSpeed = 71;
  pitchSmoothingFactor = 25.0f;
  rollTurningSpeed = 71;
  rollSmoothingFactor = 10.0f;
}

bool FlightBalanceManager::LoadSave() {
  Logger::Log(kTag, "Loading save object");
  SaveManager* store = SaveManager::Instance();
  std::optional<SaveObject> section =
      store != nullptr ? store->LoadSaveObject(kSaveId) : std::nullopt;
  if (!section)
    return false;
  Logger::Log(kTag, "Saved object received");
  mass = section->GetFloat("mass");
  drag = section->GetFloat("drag");
  launchForce = section->GetInt("launch_force");
  liftCoefficient = section->GetFloat("lift_coefficient");
  maxLiftForce = section->GetFloat("max_lift_force");
  stallAngle = section->GetInt("stall_angle");
  pitchTurningSpeed = section->GetInt("pitch_turning_speed");
  pitchSmoothingFactor = section->GetFloat("pitch_smoothing_factor");
  rollTurningSpeed = section->GetInt("roll_turning_speed");
  rollSmoothingFactor = section->GetFloat("roll_smoothing_factor");
  return true;
}

SaveMap FlightBalanceManager::Save() {
  SaveMap map;
  map.Set("mass", mass)
      .Set("drag", drag)
      .Set("launch_force", launchForce)
      .Set("lift_coefficient", liftCoefficient)
      .Set("max_lift_force", maxLiftForce)
      .Set("stall_angle", stallAngle)
      .Set("pitch_turning_speed", pitchTurningSpeed)
      .Set("pitch_smoothing_factor", pitchSmoothingFactor)
      .Set("roll_turning_speed", rollTurningSpeed)
      .Set("roll_smoothing_factor", rollSmoothingFactor);
  return map;
}

FlightBalanceManager::Field FlightBalanceManager::FieldOf(FlightSetting setting) {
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
  const float value = SnapFlightSetting(setting, std::clamp(sliderValue, slider.min, slider.max));
  std::visit(
      [this, value](auto field) {
        using Stored = std::remove_reference_t<decltype(this->*field)>;
        this->*field = static_cast<Stored>(value);
      },
      FieldOf(setting));
  return value;
}

float FlightBalanceManager::Get(FlightSetting setting) const {
  return std::visit([this](auto field) { return static_cast<float>(this->*field); },
                    FieldOf(setting));
}

}  // namespace loftwing::game
