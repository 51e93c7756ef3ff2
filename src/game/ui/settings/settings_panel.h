#pragma once
// The look of the settings: the on/off switch of the game's screens, and the settings popup and the
// statistics popup it opens, built on the popup canvas, ready for the popup manager under their
// ids (PopupId::settings, StatisticsPopup::kPopupId).

#include <glm/vec2.hpp>
#include <string>

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class SettingsPopup;
class StatisticsPopup;
class ToggleSwitch;

// A rounded track with a white knob that slides to the right and turns green when on.
ToggleSwitch& BuildSwitch(engine::Transform& parent, const std::string& name, glm::vec2 center);
SettingsPopup& BuildSettingsPopup(engine::Transform& popupCanvas);
StatisticsPopup& BuildStatisticsPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game
