/*
 * Binds ten sliders and labels to the flight balance values through one table, so showing and
 * editing are each written once for every row. Showing the popup copies the manager's values into
 * the sliders; moving a slider sends its value to the manager, and the snapped result comes back
 * to the label and, for fractional settings, to the slider.
 */
#include "game/flight/flight_settings_popup.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/log/logger.h"

namespace loftwing::game {
namespace {

using SliderField = engine::Ref<engine::Slider> FlightSettingsPopup::*;
using TextField = engine::Ref<engine::Text> FlightSettingsPopup::*;

// The member pointers name which slider and label of a popup the row drives, so the table can be
// constant and shared.
struct Row {
  FlightSetting setting;
  SliderField slider;
  TextField text;
  const char* caption;
  int decimals;  // 0: a whole number, rounded halves to even
};

// In the order the popup lists them.
constexpr std::array<Row, 10> kRows = {{
    {FlightSetting::Mass, &FlightSettingsPopup::massSlider, &FlightSettingsPopup::massText, "Mass",
     1},
    {FlightSetting::Drag, &FlightSettingsPopup::dragSlider, &FlightSettingsPopup::dragText, "Drag",
     2},
    {FlightSetting::LaunchForce, &FlightSettingsPopup::launchForceSlider,
     &FlightSettingsPopup::launchForceText, "Launch Force", 0},
    {FlightSetting::LiftCoefficient, &FlightSettingsPopup::liftCoefficientSlider,
     &FlightSettingsPopup::liftCoefficientText, "Lift Coefficient", 1},
    {FlightSetting::MaxLiftForce, &FlightSettingsPopup::maxLiftForceSlider,
     &FlightSettingsPopup::maxLiftForceText, "Max Lift Force", 0},
    {FlightSetting::StallAngle, &FlightSettingsPopup::stallAngleSlider,
     &FlightSettingsPopup::stallAngleText, "Stall Angle", 0},
    {FlightSetting::PitchTurningSpeed, &FlightSettingsPopup::pitchTurningSpeedSlider,
     &FlightSettingsPopup::pitchTurningSpeedText, "Pitch Turning Speed", 0},
    {FlightSetting::PitchSmoothingFactor, &FlightSettingsPopup::pitchSmoothingFactorSlider,
     &FlightSettingsPopup::pitchSmoothingFactorText, "Pitch Smoothing", 1},
    {FlightSetting::RollTurningSpeed, &FlightSettingsPopup::rollTurningSpeedSlider,
     &FlightSettingsPopup::rollTurningSpeedText, "Roll Turning Speed", 0},
    {FlightSetting::RollSmoothingFactor, &FlightSettingsPopup::rollSmoothingFactorSlider,
     &FlightSettingsPopup::rollSmoothingFactorText, "Roll Smoothing", 1},
}};

// Uses the setting's number as an index, so the table must keep the order of FlightSetting. A row
// out of place would show another setting's caption and move its slider.
const Row& rowOf(FlightSetting setting) {
  return kRows[static_cast<std::size_t>(setting)];
}

}  // namespace

// Whole-number rows are rounded before printing: with the default rounding mode 24.5 gives "24"
// and 25.5 gives "26".
std::string FlightSettingsPopup::Label(FlightSetting setting, float value) {
  const Row& row = rowOf(setting);
  char number[32];
  if (row.decimals == 0) {
    std::snprintf(number, sizeof(number), "%.0f", std::nearbyint(value));
  } else {
    std::snprintf(number, sizeof(number), "%.*f", row.decimals, static_cast<double>(value));
  }
  return std::string(row.caption) + ": " + number;
}

void FlightSettingsPopup::OnShowing(const PopupData& inData) {
  Popup::OnShowing(inData);
  const FlightBalanceManager* balance = FlightBalanceManager::Instance();
  if (balance == nullptr)
    return;
  for (const Row& row : kRows) {
    engine::Slider* slider = (this->*row.slider).get();
    if (slider == nullptr)
      continue;
    const FlightSettingSlider& range = SliderOf(row.setting);
    // The range goes in before the value, so the value is not held to the limits the slider had
    // before.
    slider->SetRange(range.min, range.max);
    slider->SetWholeNumbers(range.stepsPerUnit == 1.0f);
    // Set silently, so filling the popup does not write values back to the manager.
    slider->SetValueWithoutNotify(balance->Get(row.setting));
    if (engine::Text* text = (this->*row.text).get())
      text->text = Label(row.setting, slider->value());
  }
  // The listeners are attached once; a second set would store each move twice. If the manager was
  // missing, the method returned earlier and a later showing attaches them.
  if (setted)
    return;
  setted = true;
  for (const Row& row : kRows) {
    if (engine::Slider* slider = (this->*row.slider).get()) {
      const FlightSetting setting = row.setting;
      slider->onValueChanged.AddListener(
          [this, setting](float value) { OnValueChanged(setting, value); });
    }
  }
}

void FlightSettingsPopup::OnValueChanged(FlightSetting setting, float sliderValue) {
  FlightBalanceManager* balance = FlightBalanceManager::Instance();
  if (balance == nullptr)
    return;
  const float stored = balance->SetFromSlider(setting, sliderValue);
  const Row& row = rowOf(setting);
  if (engine::Text* text = (this->*row.text).get())
    text->text = Label(setting, stored);
  // Moves the handle onto the snapped value: with half steps, 3.26 becomes 3.5. The silent setter
  // keeps this from calling the listener again.
  if (row.decimals != 0) {
    if (engine::Slider* slider = (this->*row.slider).get())
      slider->SetValueWithoutNotify(stored);
  }
}

}  // namespace loftwing::game
