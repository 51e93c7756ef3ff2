#pragma once
// The look of the settings: the on/off switch of the game's screens, and the settings popup built
// on the popup canvas, ready for the popup manager under its id (PopupId::settings).

#include <glm/vec2.hpp>
#include <string>

namespace loftwing::engine {
class Transform;
}

namespace loftwing::game {

class SettingsPopup;
class ToggleSwitch;

// A rounded track with a white knob that slides to the right and turns green when on.
ToggleSwitch& BuildSwitch(engine::Transform& parent, const std::string& name, glm::vec2 center);
SettingsPopup& BuildSettingsPopup(engine::Transform& popupCanvas);

}  // namespace loftwing::game
