#pragma once
// The "ui_gallery" scene: every control of the game's screens on one cheerful screen (buttons, a
// scrolling level list, tabs over a stepping progress bar, feedback texts and an explanation, a
// slider, a switch, the joystick) and a popup that opens with its fade and
// scale, for screenshots and for trying the controls by hand.

namespace loftwing::engine {
class Runtime;
}

namespace loftwing::app {

inline constexpr const char* kUiGallerySceneName = "ui_gallery";

void RegisterUiGalleryScene(engine::Runtime& runtime);

}  // namespace loftwing::app
