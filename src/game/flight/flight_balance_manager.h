#pragma once
// Persisted tuning values for trying the flight with other numbers than the glider parts'. While
// the developer switch is on, the launch takes mass, drag, lift, stall angle and launch speed from
// here; the four steering values are kept and edited but nothing in the flight reads them. The
// flight settings sliders edit the values through SetFromSlider.

#include <string>
#include <variant>

#include "game/framework/save/isaveable.h"
#include "game/framework/singletons/singleton_component.h"

namespace loftwing::game {

// The ten values, in the order the settings popup shows them.
enum class FlightSetting {
  Mass,
  Drag,
  LaunchForce,
  LiftCoefficient,
  MaxLiftForce,
  StallAngle,
  PitchTurningSpeed,
  PitchSmoothingFactor,
  RollTurningSpeed,
  RollSmoothingFactor
};

// A slider's range and its snapping: the value is scaled by `stepsPerUnit` (2 for half steps, 100
// for hundredths, 1 for whole numbers), rounded with halves to even, and scaled back.
struct FlightSettingSlider {
  float min;
  float max;
  float stepsPerUnit;
};
const FlightSettingSlider& SliderOf(FlightSetting setting);
float SnapFlightSetting(FlightSetting setting, float sliderValue);

class FlightBalanceManager : public SingletonComponent<FlightBalanceManager>, public ISaveable {
 public:
  static constexpr const char* kTag = "FlightBalanceManager";
  static constexpr const char* kSaveId = "flight_balance_manager";

  void Awake() override;
  void OnDestroy() override;

  std::string SaveId() const override { return kSaveId; }
  // Loads the section; false when there is none. Keys missing from a present section read as 0;
  // a value outside its slider's range takes its start value, with a warning.
  bool LoadSave();
  SaveMap Save() override;

  // Keeps the value in the slider's range, snaps it, stores it in the setting's field and returns
  // the stored value.
  float SetFromSlider(FlightSetting setting, float sliderValue);
  float Get(FlightSetting setting) const;

  bool UseCustomFlightSettings() const { return useCustomFlightSettings; }
  float Mass() const { return mass; }
  void Mass(float value) { mass = value; }
  float Drag() const { return drag; }
  void Drag(float value) { drag = value; }
  int LaunchForce() const { return launchForce; }
  void LaunchForce(int value) { launchForce = value; }
  float LiftCoefficient() const { return liftCoefficient; }
  void LiftCoefficient(float value) { liftCoefficient = value; }
  float MaxLiftForce() const { return maxLiftForce; }
  void MaxLiftForce(float value) { maxLiftForce = value; }
  int StallAngle() const { return stallAngle; }
  void StallAngle(int value) { stallAngle = value; }
  int PitchTurningSpeed() const { return pitchTurningSpeed; }
  void PitchTurningSpeed(int value) { pitchTurningSpeed = value; }
  float PitchSmoothingFactor() const { return pitchSmoothingFactor; }
  void PitchSmoothingFactor(float value) { pitchSmoothingFactor = value; }
  int RollTurningSpeed() const { return rollTurningSpeed; }
  void RollTurningSpeed(int value) { rollTurningSpeed = value; }
  float RollSmoothingFactor() const { return rollSmoothingFactor; }
  void RollSmoothingFactor(float value) { rollSmoothingFactor = value; }

  // Set on the scene object; not persisted, and nothing in the game changes it.
  bool useCustomFlightSettings = false;

 private:
  using Field = std::variant<float FlightBalanceManager::*, int FlightBalanceManager::*>;
  static Field FieldOf(FlightSetting setting);
  void Set(FlightSetting setting, float value);
  void SetDefaults();

  float mass = 0.0f;
  float drag = 0.0f;
  int launchForce = 0;
  float liftCoefficient = 0.0f;
  float maxLiftForce = 0.0f;
  int stallAngle = 0;
  int pitchTurningSpeed = 0;
  float pitchSmoothingFactor = 0.0f;
  int rollTurningSpeed = 0;
  float rollSmoothingFactor = 0.0f;
};

}  // namespace loftwing::game
