#pragma once
// The developer popup ("flight_settings") with one slider and one label per flight balance value;
// moving a slider snaps the value and stores it in the manager at once.

#include <cstdint>

#include "engine/core/ref.h"
#include "game/flight/flight_balance_manager.h"
#include "game/framework/popups/popup.h"

namespace loftwing::engine {
class Slider;
class Text;
}  // namespace loftwing::engine

namespace loftwing::game {

class FlightSettingsPopup : public Popup {
 public:
  // Set on the scene object.
  engine::Ref<engine::Slider> massSlider, dragSlider, launchForceSlider, liftCoefficientSlider,
      maxLiftForceSlider, stallAngleSlider, pitchTurningSpeedSlider, pitchSmoothingFactorSlider,
      rollTurningSpeedSlider, rollSmoothingFactorSlider;
  engine::Ref<engine::Text> massText, dragText, launchForceText, liftCoefficientText,
      maxLiftForceText, stallAngleText, pitchTurningSpeedText, pitchSmoothingFactorText,
      rollTurningSpeedText, rollSmoothingFactorText;

  // The label a value shows, e.g. "Mass: 3.5", "Drag: 0.12", "Stall Angle: 24".
  static std::string Label(FlightSetting setting, float value);

 protected:
  void OnShowing(const PopupData& inData) override;

 private:
  void OnValueChanged(FlightSetting setting, float sliderValue);

  // Whether the slider listeners are attached; they are, from the first showing on.
  bool setted = false;
};

}  // namespace loftwing::game
