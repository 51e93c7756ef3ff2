#pragma once
// Lines that let scripts and bots find the controls on screen: once a panel has finished showing,
// each of its buttons is logged at info level as "layout button NAME X Y frame N", X and Y the
// button's centre as fractions of the window's width and height from its top-left corner, N the
// frame of the line.

#include <string>

namespace loftwing::engine {
class RectTransform;
}

namespace loftwing::game {

std::string LayoutButtonLine(const std::string& name, engine::RectTransform& button);
void LogLayoutButton(const std::string& name, engine::RectTransform& button);

}  // namespace loftwing::game
