#pragma once
// Lines that let scripts and bots find the controls on screen: once a panel has finished showing,
// each of its buttons is logged at info level as "layout button NAME X Y frame N", X and Y the
// button's centre as fractions of the window's width and height from its top-left corner, N the
// frame of the line.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace loftwing::engine {
class Button;
class RectTransform;
}  // namespace loftwing::engine

namespace loftwing::game {

class Popup;

// A button as scripts know it.
struct LayoutButton {
  std::string name;
  engine::Ref<engine::Button> button;
};

std::string LayoutButtonLine(const std::string& name, engine::RectTransform& button);
void LogLayoutButton(const std::string& name, engine::RectTransform& button);
// A joystick as bots know it: "layout stick NAME X Y radius R frame N", its base's centre and how
// far a finger pulls the handle to full deflection, R a fraction of the window's width (the base
// is round on screen).
std::string LayoutStickLine(const std::string& name, engine::RectTransform& base,
                            float handleRange);
// The lines of the buttons that can be pressed now: active and interactable.
void LogLayoutButtons(const std::vector<LayoutButton>& buttons);
// Waits until `popup` has finished showing, then logs its buttons; start it on the popup, so that
// a popup hidden before it has shown logs nothing.
engine::Routine LogLayoutWhenShown(const Popup& popup, std::vector<LayoutButton> buttons);

// The layout lines of a screen's controls that are not a popup's (bars, pages, menus): logged
// `delay` seconds after the object shows (the time its controls take to come in), and again on
// LogAfter when they have moved.
class LayoutOnShow : public engine::Component {
 public:
  void OnEnable() override;
  void LogAfter(float seconds);

  // Set on the scene object.
  std::vector<LayoutButton> buttons;
  float delay = 0.0f;

 private:
  engine::Routine LogLater(float seconds);

  engine::RoutineHandle pending_;
};

}  // namespace loftwing::game
